// A game controller: the stick and the d-pad move the pointer with
// acceleration, A and B click, Start is Escape, and in the small games the
// d-pad and buttons are their keys. Driven through SDL's virtual controller
// on the desktop platform, the way a real one reaches the game.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "game_fixture.h"
#include "platform/pad_pointer.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/virtual_pad.h"
#include "scenes/description_table.h"
#include "screens/bonus_game.h"
#include "story/movies.h"

namespace kvarnel::platform {
namespace {

// Moves for `ms` milliseconds in steps of `stepMs`; the pixels moved.
Point moveFor(PadPointer& pointer, const PadPointerInput& input, int ms, int stepMs = 10) {
    Point total;
    for (int t = 0; t < ms; t += stepMs) {
        const Point p = pointer.step(input, static_cast<uint64_t>(stepMs));
        total.x += p.x;
        total.y += p.y;
    }
    return total;
}

int sign(int v) {
    return (v > 0) - (v < 0);
}

TEST(PadPointerTest, EachInputMovesItsWayAndARestingStickNotAtAll) {
    struct Case {
        const char* what;
        PadPointerInput input;
        int dx, dy;  // the signs expected
    };
    const Case cases[] = {
        {"stick at rest", {0, 0, 0, 0}, 0, 0},
        {"worn stick inside the dead zone", {7000, -7999, 0, 0}, 0, 0},
        {"stick right", {32767, 0, 0, 0}, 1, 0},
        {"stick up and left", {-32768, -32768, 0, 0}, -1, -1},
        {"d-pad down", {0, 0, 0, 1}, 0, 1},
        {"d-pad left", {0, 0, -1, 0}, -1, 0},
        {"stick against the d-pad cancels on that axis", {32767, 0, -1, 1}, 0, 1},
    };
    for (const Case& c : cases) {
        PadPointer pointer;
        const Point moved = moveFor(pointer, c.input, 500);
        EXPECT_EQ(sign(moved.x), c.dx) << c.what;
        EXPECT_EQ(sign(moved.y), c.dy) << c.what;
        EXPECT_EQ(PadPointer::moves(c.input), c.dx != 0 || c.dy != 0 || c.input.dpadX != 0) << c.what;
    }
}

TEST(PadPointerTest, StartsSlowSpeedsUpAndStartsSlowAgainAfterAStop) {
    PadPointer pointer;
    const PadPointerInput full{32767, 0, 0, 0};
    // The first tenth of a second moves a few pixels at a time, so a short
    // push can aim at a small place.
    const Point first = moveFor(pointer, full, 100);
    EXPECT_GE(first.x, 20);
    EXPECT_LE(first.x, 35);
    moveFor(pointer, full, 900);
    // After a second of moving, a tenth of a second crosses a good part of
    // the screen.
    const Point fast = moveFor(pointer, full, 100);
    EXPECT_GE(fast.x, 100);
    EXPECT_LE(fast.x, 115);
    // Let go and pushed again: slow again.
    EXPECT_EQ(pointer.step({}, 10), Point{});
    EXPECT_LE(moveFor(pointer, full, 100).x, 35);
}

TEST(PadPointerTest, SmallPushesCreepWithoutLosingFractionsAndALongStepIsCapped) {
    PadPointer creeping;
    // Just past the dead zone: well under a pixel a step, yet it moves.
    const Point slow = moveFor(creeping, {10000, 0, 0, 0}, 2000);
    EXPECT_GE(slow.x, 2);
    EXPECT_LE(slow.x, 40);
    // Stepped 1 ms at a time or 20 ms at a time, the same distance.
    PadPointer fine, coarse;
    const int a = moveFor(fine, {20000, 0, 0, 0}, 1000, 1).x;
    const int b = moveFor(coarse, {20000, 0, 0, 0}, 1000, 20).x;
    EXPECT_NEAR(a, b, 2);
    // A step after the loop slept long moves no further than a tenth of a
    // second at full speed.
    PadPointer sleeper;
    EXPECT_LE(sleeper.step({32767, 0, 0, 0}, 5000).x, 110);
}

// The game on the desktop platform (SDL's dummy video driver), with one
// virtual controller plugged in.
class GamepadTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The dummy driver's window never has the focus, and SDL drops a
        // controller's input while the program is in the background.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        SdlOptions options;
        options.windowed = true;
        options.fontsConfPath = KVARNEL_FONTS_CONF;
        std::string error;
        auto desktop = makeSdlPlatform(options, error);
        ASSERT_NE(desktop, nullptr) << error;
        fixture_ = std::make_unique<testing::GameFixture>("gamepad", Size{1024, 768}, nullptr, std::move(desktop));
        fixture_->start();
        story::startAtScene(fixture_->game->ctx, *scenes::sceneByName("Natrzisti"));
        // The first picture starts the controller support.
        loop().pass();
        pad_.emplace();
        ASSERT_TRUE(pad_->plugged());
        run(100);
    }
    void TearDown() override {
        pad_.reset();
        fixture_.reset();
    }

    Platform& platform() { return *fixture_->desktop; }
    app::GameLoop& loop() { return *fixture_->loop; }
    app::Game& game() { return *fixture_->game; }
    // Real time passes: the controller is read as the clock runs.
    void run(uint64_t ms) { loop().runUntil(platform().nowMs() + ms); }
    void press(PadButton button, uint64_t holdMs = 100) {
        pad_->setButton(button, true);
        run(holdMs);
        pad_->setButton(button, false);
        run(100);
    }
    std::string popis() { return game().c.Popis->Caption; }

    std::unique_ptr<testing::GameFixture> fixture_;
    std::optional<VirtualPad> pad_;
};

TEST_F(GamepadTest, TheStickAndTheDpadMoveThePointer) {
    platform().setCursorPos({300, 300});
    pad_->setStick(32767, 0);
    run(400);
    pad_->setStick(0, 0);
    run(50);
    const Point right = platform().cursorPos();
    EXPECT_GT(right.x, 330);
    EXPECT_EQ(right.y, 300);

    pad_->setButton(PadButton::DpadDown, true);
    run(300);
    pad_->setButton(PadButton::DpadDown, false);
    run(50);
    const Point down = platform().cursorPos();
    EXPECT_EQ(down.x, right.x);
    EXPECT_GT(down.y, 320);

    // It stops at the edge of the picture.
    pad_->setStick(-32768, -32768);
    run(1500);
    pad_->setStick(0, 0);
    run(50);
    EXPECT_EQ(platform().cursorPos(), (Point{0, 0}));
}

TEST_F(GamepadTest, AClicksToDescribeBCutsTheLineAndStartIsEscapeToTheMenu) {
    // A on the sky: the detective describes it.
    platform().setCursorPos({518, 497});
    press(PadButton::A);
    EXPECT_EQ(popis(), "Nádherně modrá obloha.");
    // B, the right button, cuts the line short.
    press(PadButton::B);
    EXPECT_EQ(popis(), "");

    // Start held is Escape: the menu over the game.
    ASSERT_FALSE(game().screen->showing(*game().c.Menu1));
    press(PadButton::Start, 300);
    EXPECT_TRUE(game().screen->showing(*game().c.Menu1));

    // Unplugged and plugged in again while the game runs: the new one works.
    pad_.reset();
    run(100);
    pad_.emplace();
    ASSERT_TRUE(pad_->plugged());
    run(100);
    // "Back to game".
    platform().setCursorPos({506, 274});
    press(PadButton::A);
    EXPECT_FALSE(game().screen->showing(*game().c.Menu1));
    EXPECT_TRUE(game().screen->showing(*scenes::scenePanel(game().c, scenes::Scene::Natrzisti)));
}

TEST_F(GamepadTest, InTheSmallGamesTheDpadAndButtonsAreTheirKeys) {
    struct Case {
        PadButton button;
        Key key;
    };
    const Case cases[] = {{PadButton::DpadLeft, Key::Left},  {PadButton::DpadRight, Key::Right},
                          {PadButton::DpadUp, Key::Up},      {PadButton::DpadDown, Key::Down},
                          {PadButton::X, Key::Space},        {PadButton::LeftShoulder, Key::A},
                          {PadButton::RightShoulder, Key::S}};
    for (const bool gameKeys : {false, true}) {
        platform().setGamepadGameKeys(gameKeys);
        for (const Case& c : cases) {
            pad_->setButton(c.button, true);
            Event e;
            while (platform().pollEvent(e)) {
            }
            EXPECT_EQ(platform().keyDown(c.key), gameKeys) << keyName(c.key);
            pad_->setButton(c.button, false);
            while (platform().pollEvent(e)) {
            }
            EXPECT_FALSE(platform().keyDown(c.key)) << keyName(c.key);
        }
    }
    // In a small game the d-pad no longer moves the pointer.
    platform().setCursorPos({500, 400});
    pad_->setButton(PadButton::DpadRight, true);
    for (int i = 0; i < 20; ++i) {
        Event e;
        while (platform().pollEvent(e)) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pad_->setButton(PadButton::DpadRight, false);
    EXPECT_EQ(platform().cursorPos(), (Point{500, 400}));

    // The host says which, pass by pass: on while the bonus game shows.
    platform().setGamepadGameKeys(false);
    screens::startBonusGame(game().ctx);
    pad_->setButton(PadButton::DpadLeft, true);
    run(100);
    ASSERT_TRUE(game().screen->showing(*game().c.BonusHra));
    EXPECT_TRUE(platform().keyDown(Key::Left));
    pad_->setButton(PadButton::DpadLeft, false);
}

}  // namespace
}  // namespace kvarnel::platform
