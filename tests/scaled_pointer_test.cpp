// On a 2560 x 1440 desktop, in every way of showing the picture, a click the
// player makes where he sees the menu's Back to game button or the sky's
// description rectangle maps back into the play area inside that very
// rectangle, and the game answers it.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "app/script.h"
#include "game_fixture.h"
#include "platform/scaling.h"
#include "screens/menu.h"
#include "story/movies.h"

namespace kvarnel::platform {
namespace {

constexpr Size kDesktop{2560, 1440};
constexpr Size kPlayArea{1024, 768};

// The desktop pixels that show a play-area rectangle: the first pixel past
// each of its edges as drawn at the picture's scale, and the last one before
// its far edges (inclusive).
struct Seen {
    int left, top, right, bottom;
};
Seen seenOnDesktop(const core::Rect& r, const Placement& p) {
    // The edge at play-area coordinate v lies at v * span / size on the
    // desktop; the first whole pixel at or past it.
    auto at = [](int v, int start, int span, int size) {
        return start + static_cast<int>((int64_t{v} * span + size - 1) / size);
    };
    return {at(r.Left, p.area.x, p.area.w, kPlayArea.width), at(r.Top, p.area.y, p.area.h, kPlayArea.height),
            at(r.Right, p.area.x, p.area.w, kPlayArea.width) - 1,
            at(r.Bottom, p.area.y, p.area.h, kPlayArea.height) - 1};
}

// Plays script lines on the fixture's game; the failure, if any.
std::string play(testing::GameFixture& f, const std::string& lines) {
    std::string error;
    const auto script = app::parseScript(lines, "scaled-pointer", error);
    if (!script) return error;
    std::ostringstream out;
    app::ScriptRunner runner(*f.game, *f.loop, out);
    return runner.run(*script) == 0 ? std::string() : out.str();
}

TEST(ScaledPointer, ClicksOnTheMenuAndOnADescriptionAt2560x1440LandWhereThePlayerSeesThem) {
    for (const ScaleMode mode : {ScaleMode::None, ScaleMode::Integer, ScaleMode::Fit}) {
        SCOPED_TRACE(std::string(scaleModeName(mode)));
        const Placement placement = placePicture(kDesktop, kPlayArea, mode);
        testing::GameFixture f("scaled-pointer");
        f.start();
        story::startAtScene(f.game->ctx, scenes::Scene::Natrzisti);
        f.loop->pass();

        // Every corner the player sees of a rectangle maps back inside it,
        // and the pixel just outside each edge maps back outside.
        auto cornersLandInside = [&](const core::Rect& r) {
            const Seen s = seenOnDesktop(r, placement);
            for (const Point corner :
                 {Point{s.left, s.top}, Point{s.right, s.top}, Point{s.left, s.bottom}, Point{s.right, s.bottom}}) {
                const Point in = toPicture(corner, placement, kPlayArea);
                EXPECT_TRUE(r.contains(in.x, in.y)) << corner.x << "," << corner.y << " -> " << in.x << "," << in.y;
            }
            EXPECT_LT(toPicture({s.left - 1, s.top}, placement, kPlayArea).x, r.Left);
            EXPECT_LT(toPicture({s.left, s.top - 1}, placement, kPlayArea).y, r.Top);
            EXPECT_GE(toPicture({s.right + 1, s.top}, placement, kPlayArea).x, r.Right);
            EXPECT_GE(toPicture({s.left, s.bottom + 1}, placement, kPlayArea).y, r.Bottom);
            return toPicture({s.right, s.bottom}, placement, kPlayArea);
        };

        // A description rectangle at the market place that nothing covers
        // (the window, the ledge, the warrior, the house); clicked at its
        // far corner as seen, the detective describes what it shows, as a
        // click on its middle does.
        const layout::Control* described = nullptr;
        std::string name;
        layout::ScreenRect b{};
        const layout::Screen& screen = *f.game->screen;
        for (const char* candidate : {"Image146", "Image148", "Image149", "Image150", "Image151", "Image152",
                                      "Image124", "Image102", "Image131", "Image848", "Image132", "Image133"}) {
            const auto* c = f.game->layout.findAs<layout::Control>(candidate);
            if (c == nullptr || !screen.showing(*c)) continue;
            b = screen.visibleRect(*c);
            if (b.w > 1 && b.h > 1 && screen.hitTest(b.x, b.y) == c && screen.hitTest(b.x + b.w - 1, b.y) == c &&
                screen.hitTest(b.x, b.y + b.h - 1) == c && screen.hitTest(b.x + b.w - 1, b.y + b.h - 1) == c) {
                described = c;
                name = candidate;
                break;
            }
        }
        ASSERT_NE(described, nullptr);
        EXPECT_EQ(play(f, "click " + name + "\n"), "");
        const std::string expected = f.game->c.Popis->Caption;
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(play(f, "wait until caption Popis = \"\" 10000\nwait until var DescriptionsOn = 1 1000\n"), "");
        const Point corner = cornersLandInside({b.x, b.y, b.x + b.w, b.y + b.h});
        EXPECT_EQ(screen.hitTest(corner.x, corner.y), described) << name;
        EXPECT_EQ(play(f, "click " + std::to_string(corner.x) + " " + std::to_string(corner.y) +
                              "\nexpect caption Popis = \"" + expected +
                              "\"\n"
                              "wait until caption Popis = \"\" 10000\n"),
                  "")
            << name;

        // The menu over the game: Back to game, clicked at its far corner
        // as seen, returns to the market place.
        EXPECT_EQ(play(f, "key Escape\nexpect shown Menu1\n"), "");
        const core::Rect back = f.game->state.MenuRect[screens::kRectButton1];
        ASSERT_GT(back.Right, back.Left);
        const Point backClick = cornersLandInside(back);
        EXPECT_EQ(play(f, "click " + std::to_string(backClick.x) + " " + std::to_string(backClick.y) +
                              "\nexpect hidden Menu1 and shown Natrzisti\n"),
                  "");
    }
}

}  // namespace
}  // namespace kvarnel::platform
