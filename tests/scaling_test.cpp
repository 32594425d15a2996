// Where the play area sits on screens of other sizes, and the way back from a
// point on the screen to the play area.
#include "platform/scaling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvarnel::platform {
namespace {

constexpr Size kPlayArea{1024, 768};

struct Case {
    Size output;
    Size picture;
    ScaleMode mode;
    Rect area;
    int factor;
    bool smooth;
};

std::string describe(const Case& c) {
    return std::to_string(c.output.width) + "x" + std::to_string(c.output.height) + " " +
           std::to_string(c.picture.width) + "x" + std::to_string(c.picture.height) + " " +
           std::string(scaleModeName(c.mode));
}

const std::vector<Case> kCases = {
    // A 1080p desktop: less than twice the play area.
    {{1920, 1080}, kPlayArea, ScaleMode::None, {448, 156, 1024, 768}, 1, false},
    {{1920, 1080}, kPlayArea, ScaleMode::Integer, {448, 156, 1024, 768}, 1, false},
    {{1920, 1080}, kPlayArea, ScaleMode::Fit, {240, 0, 1440, 1080}, 0, true},
    {{2560, 1440}, kPlayArea, ScaleMode::None, {768, 336, 1024, 768}, 1, false},
    {{2560, 1440}, kPlayArea, ScaleMode::Integer, {768, 336, 1024, 768}, 1, false},
    {{2560, 1440}, kPlayArea, ScaleMode::Fit, {320, 0, 1920, 1440}, 0, true},
    // A 4K desktop takes the play area twice.
    {{3840, 2160}, kPlayArea, ScaleMode::Integer, {896, 312, 2048, 1536}, 2, false},
    {{3840, 2160}, kPlayArea, ScaleMode::Fit, {480, 0, 2880, 2160}, 0, true},
    // Wider than the aspect: the width limits.
    {{1024, 1024}, kPlayArea, ScaleMode::Fit, {0, 128, 1024, 768}, 1, false},
    {{1280, 1024}, kPlayArea, ScaleMode::Fit, {0, 32, 1280, 960}, 0, true},
    // The window of the play area's own size: the picture as drawn.
    {kPlayArea, kPlayArea, ScaleMode::None, {0, 0, 1024, 768}, 1, false},
    {kPlayArea, kPlayArea, ScaleMode::Integer, {0, 0, 1024, 768}, 1, false},
    {kPlayArea, kPlayArea, ScaleMode::Fit, {0, 0, 1024, 768}, 1, false},
    // Smaller than the picture: every mode shows all of it, smaller.
    {{800, 600}, kPlayArea, ScaleMode::None, {0, 0, 800, 600}, 0, true},
    {{800, 600}, kPlayArea, ScaleMode::Integer, {0, 0, 800, 600}, 0, true},
    // A screen of 640 x 480 (the small games' mode) on a 1080p desktop.
    {{1920, 1080}, {640, 480}, ScaleMode::Integer, {320, 60, 1280, 960}, 2, false},
};

TEST(Scaling, EachScreenAndModeGivesItsPlace) {
    for (const Case& c : kCases) {
        const Placement p = placePicture(c.output, c.picture, c.mode);
        EXPECT_EQ(p.area, c.area) << describe(c) << ": got " << p.area.x << "," << p.area.y << " " << p.area.w << "x"
                                  << p.area.h;
        EXPECT_EQ(p.factor, c.factor) << describe(c);
        EXPECT_EQ(p.smooth, c.smooth) << describe(c);
        // Always inside the output.
        EXPECT_GE(p.area.x, 0) << describe(c);
        EXPECT_GE(p.area.y, 0) << describe(c);
        EXPECT_LE(p.area.x + p.area.w, c.output.width) << describe(c);
        EXPECT_LE(p.area.y + p.area.h, c.output.height) << describe(c);
    }
}

TEST(Scaling, WholeMultiplesByDefaultWhereTheyDoubleTheSize) {
    struct Default {
        Size output;
        ScaleMode mode;
    };
    for (const Default& d : std::vector<Default>{{{1024, 768}, ScaleMode::Fit},
                                                 {{1920, 1080}, ScaleMode::Fit},
                                                 {{2560, 1440}, ScaleMode::Fit},
                                                 {{2048, 1536}, ScaleMode::Integer},
                                                 {{3840, 2160}, ScaleMode::Integer},
                                                 {{2047, 1536}, ScaleMode::Fit}}) {
        EXPECT_EQ(defaultScaleMode(d.output, kPlayArea), d.mode) << d.output.width << "x" << d.output.height;
    }
}

TEST(Scaling, ModesHaveTheirNamesAndNoOthers) {
    for (ScaleMode m : {ScaleMode::None, ScaleMode::Integer, ScaleMode::Fit}) {
        EXPECT_EQ(scaleModeNamed(scaleModeName(m)), m);
    }
    for (const char* bad : {"", "Fit", "stretch", "integer ", "2"}) EXPECT_FALSE(scaleModeNamed(bad)) << bad;
}

// Every play-area pixel drawn on the screen maps back to itself, from each
// screen pixel that shows it (a whole multiple) or from the middle of where
// it is drawn (any scale); the corners of a rectangle land on its corners.
TEST(Scaling, APointOnTheScreenMapsBackToThePixelDrawnThere) {
    for (const Case& c : kCases) {
        const Placement p = placePicture(c.output, c.picture, c.mode);
        // Shown smaller, several pixels share one on the screen.
        if (p.area.w < c.picture.width) continue;
        for (int x = 0; x < c.picture.width; x += 7) {
            for (int y : {0, 1, c.picture.height / 2, c.picture.height - 1}) {
                const Point on = toOutput({x, y}, p, c.picture);
                ASSERT_EQ(toPicture(on, p, c.picture), (Point{x, y})) << describe(c) << " at " << x << "," << y;
                if (p.factor >= 1) {
                    const int k = p.factor;
                    const Point first{p.area.x + x * k, p.area.y + y * k};
                    ASSERT_EQ(toPicture(first, p, c.picture), (Point{x, y})) << describe(c);
                    ASSERT_EQ(toPicture({first.x + k - 1, first.y + k - 1}, p, c.picture), (Point{x, y}))
                        << describe(c);
                }
            }
        }
    }
}

TEST(Scaling, PointsOnTheBordersGoToTheNearestEdge) {
    const Placement p = placePicture({2560, 1440}, kPlayArea, ScaleMode::Integer);
    EXPECT_EQ(toPicture({0, 0}, p, kPlayArea), (Point{0, 0}));
    EXPECT_EQ(toPicture({2559, 1439}, p, kPlayArea), (Point{1023, 767}));
    EXPECT_EQ(toPicture({100, 700}, p, kPlayArea), (Point{0, 364}));
    EXPECT_EQ(toPicture({-50, 99999}, p, kPlayArea), (Point{0, 767}));
}

// A click where the player sees a rectangle lands in it: rectangles of the
// menu's buttons and of a description, at 2560 x 1440 in every mode.
TEST(Scaling, AClickOnARectangleSeenOnALargeScreenLandsInIt) {
    const std::vector<Rect> rects = {
        {380, 250, 260, 50},  // a menu button's size and place
        {0, 0, 105, 80},      // a description rectangle in a corner
        {950, 700, 74, 68},   // and at the far corner
    };
    for (ScaleMode mode : {ScaleMode::None, ScaleMode::Integer, ScaleMode::Fit}) {
        const Placement p = placePicture({2560, 1440}, kPlayArea, mode);
        for (const Rect& r : rects) {
            const Point topLeft = toOutput({r.x, r.y}, p, kPlayArea);
            const Point bottomRight = toOutput({r.x + r.w - 1, r.y + r.h - 1}, p, kPlayArea);
            for (Point on : {topLeft, bottomRight, Point{(topLeft.x + bottomRight.x) / 2, topLeft.y}}) {
                const Point in = toPicture(on, p, kPlayArea);
                EXPECT_TRUE(in.x >= r.x && in.x < r.x + r.w && in.y >= r.y && in.y < r.y + r.h)
                    << scaleModeName(mode) << ": " << on.x << "," << on.y << " -> " << in.x << "," << in.y;
            }
            // Just outside on the screen is outside in the play area.
            if (r.x > 0) {
                const int oneBefore = topLeft.x - p.area.w / kPlayArea.width - 1;
                EXPECT_LT(toPicture({oneBefore, topLeft.y}, p, kPlayArea).x, r.x) << scaleModeName(mode);
            }
        }
    }
}

}  // namespace
}  // namespace kvarnel::platform
