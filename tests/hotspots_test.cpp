// Tab held outlines the clickable places over the presented picture and
// changes nothing else; let go, the picture is as before.
#include "app/hotspots.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "app/script.h"
#include "game_fixture.h"
#include "story/movies.h"

namespace kvarnel::app {
namespace {

// The runner's own output goes to a stream that is thrown away; only what dump writes is returned.
// The test compares it as text before and after Tab to show that the game's state is untouched.
std::string dumpOf(testing::GameFixture& f) {
    std::ostringstream out, ignored;
    ScriptRunner(*f.game, *f.loop, ignored).dump(out);
    return out.str();
}

// True only for points inside r and within two pixels of one of its edges. For r = {10, 10, 20,
// 20}: (11, 15) is in the frame since 11 < 12, (28, 15) is since 28 >= 28, and (15, 15) is not.
bool inFrame(const layout::ScreenRect& r, int x, int y) {
    if (!r.contains(x, y)) return false;
    return x < r.x + 2 || y < r.y + 2 || x >= r.x + r.w - 2 || y >= r.y + r.h - 2;
}

// Each scene gets a fresh fixture, so the second scene starts from a newly loaded game.
TEST(Hotspots, TabOutlinesEveryClickablePlaceInItsKindsColourAndLetGoLeavesThePictureAsItWas) {
    struct Place {
        scenes::Scene scene;
        std::set<HotspotKind> kinds;  // at least these show
    };
    for (const Place& place :
         {Place{scenes::Scene::Natrzisti, {HotspotKind::Description, HotspotKind::Exit, HotspotKind::Talk}},
          Place{scenes::Scene::Les1, {HotspotKind::Description, HotspotKind::Exit}}}) {
        testing::GameFixture f("hotspots");
        f.start();
        // Without this the host keeps no copy of the picture, and lastPresented could not be
        // compared pixel by pixel.
        f.host->keepPresentedPictures(true);
        story::startAtScene(f.game->ctx, place.scene);
        f.loop->pass();
        const std::vector<uint32_t> clean = f.host->lastPresented();
        const std::string before = dumpOf(f);
        // The fixture's default 1024 by 768 screen; the pixel loops below index with these
        // numbers.
        ASSERT_EQ(clean.size(), size_t{1024} * 768);

        // Tab is held through the override for one pass, so the outlined picture comes from the
        // very next frame.
        f.host->setKeyOverride(platform::Key::Tab, true);
        f.loop->pass();
        const std::vector<uint32_t> outlined = f.host->lastPresented();
        const std::vector<Hotspot> hotspots = shownHotspots(*f.game);
        std::set<HotspotKind> kinds;
        for (const Hotspot& h : hotspots) {
            kinds.insert(h.kind);
            // Each lies on a place that takes a click: somewhere in it the
            // control under the pointer is the one outlined, and it has a
            // click bound.
            bool hit = false;
            // Every third pixel is sampled. A hotspot passes when any sample hit-tests to the
            // control it outlines.
            for (int y = h.rect.y; y < h.rect.y + h.rect.h && !hit; y += 3) {
                for (int x = h.rect.x; x < h.rect.x + h.rect.w && !hit; x += 3) {
                    hit = f.game->screen->hitTest(x, y) == h.control;
                }
            }
            EXPECT_TRUE(hit) << h.control->Name;
            const layout::Control& c = *h.control;
            EXPECT_TRUE(c.OnClick.stored() || c.OnMouseDown.stored() || c.OnMouseUp.stored()) << c.Name;
        }
        // A scene may show more kinds than these; only the listed ones are required.
        for (HotspotKind k : place.kinds) EXPECT_TRUE(kinds.count(k)) << static_cast<int>(k);
        // Only the frames changed, and every frame shows.
        size_t changed = 0;
        // Each pixel that differs from the clean picture must lie in some hotspot's two-pixel
        // frame.
        for (int y = 0; y < 768; ++y) {
            for (int x = 0; x < 1024; ++x) {
                const size_t i = static_cast<size_t>(y) * 1024 + x;
                if (outlined[i] == clean[i]) continue;
                ++changed;
                const bool framed = std::any_of(hotspots.begin(), hotspots.end(),
                                                [&](const Hotspot& h) { return inFrame(h.rect, x, y); });
                ASSERT_TRUE(framed) << "a pixel outside every frame changed at " << x << "," << y;
            }
        }
        EXPECT_GT(changed, 0u);
        // The test expects a hotspot later in the list to be drawn over an earlier one. A top-left
        // corner is therefore checked for its kind's colour only when no later frame covers it.
        for (const Hotspot& h : hotspots) {
            const size_t corner = static_cast<size_t>(h.rect.y) * 1024 + h.rect.x;
            const bool coveredLater = std::any_of(hotspots.begin(), hotspots.end(), [&](const Hotspot& o) {
                return &o > &h && inFrame(o.rect, h.rect.x, h.rect.y);
            });
            if (!coveredLater) {
                EXPECT_EQ(outlined[corner], hotspotColour(h.kind)) << h.control->Name;
            }
        }
        // Nothing of the game changed: state, controls, texts.
        EXPECT_EQ(dumpOf(f), before);

        // Letting go must restore the clean picture exactly and leave the dump as it was.
        f.host->setKeyOverride(platform::Key::Tab, false);
        f.loop->pass();
        EXPECT_TRUE(f.host->lastPresented() == clean) << "the picture after letting go of Tab differs";
        EXPECT_EQ(dumpOf(f), before);
    }
}

TEST(Hotspots, FramesStayInsideThePicture) {
    // A 20 by 10 picture, all zero, with frames that run past its edges.
    layout::Image picture{20, 10, std::vector<uint32_t>(200, 0)};
    const std::vector<Hotspot> hotspots = {{{-5, -5, 10, 10}, HotspotKind::Exit, nullptr},
                                           {{15, 8, 30, 30}, HotspotKind::Item, nullptr},
                                           {{3, 3, 1, 1}, HotspotKind::Talk, nullptr}};
    // The first rect spans x -5..4 and y -5..4, so only its right border reaches the picture; x =
    // 4 is that edge. The second starts at (15, 8) and runs past the bottom right, so its left
    // border shows at (15, 9). The 1 by 1 rect is just the pixel (3, 3). The picture keeps its 200
    // pixels, and (10, 5), inside no frame, stays 0.
    outlineHotspots(picture, hotspots);
    EXPECT_EQ(picture.at(3, 3), hotspotColour(HotspotKind::Talk));
    EXPECT_EQ(picture.at(4, 0), hotspotColour(HotspotKind::Exit));   // the right edge of the first
    EXPECT_EQ(picture.at(15, 9), hotspotColour(HotspotKind::Item));  // the corner of the second
    EXPECT_EQ(picture.at(10, 5), 0u);
    EXPECT_EQ(picture.pixels.size(), 200u);
}

}  // namespace
}  // namespace kvarnel::app
