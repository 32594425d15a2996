// The pointer moved by a game controller: the left stick and the d-pad.
//
// The stick's deflection sets the speed, past a dead zone that a worn stick
// never leaves at rest, and on a curve so that a small push moves a pixel at
// a time; the d-pad moves at a slow speed first. Both speed up the longer
// the pointer keeps moving (acceleration), up to about a screen's width in a
// second, and start slow again once it stops. Fractions of a pixel carry over
// from one step to the next, so slow movement is smooth at any step rate.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace kvarnel::platform {

// One controller's pointer input at a moment: the stick's axes as SDL gives
// them (-32768 .. 32767, y down) and the d-pad's directions (-1, 0, 1).
struct PadPointerInput {
    int stickX = 0;
    int stickY = 0;
    int dpadX = 0;
    int dpadY = 0;
};

class PadPointer {
public:
    // Deflections within the dead zone count as the stick at rest.
    static constexpr int kDeadZone = 8000;
    // Pixels a second: the slowest and the fastest full push.
    static constexpr double kStartSpeed = 250.0;
    static constexpr double kTopSpeed = 1100.0;
    // How long the pointer keeps moving before it reaches full speed.
    static constexpr double kRampMs = 800.0;
    // A step longer than this (the loop slept) counts as this long.
    static constexpr uint64_t kMaxStepMs = 100;

    // How far the pointer moves in whole pixels over `ms` milliseconds of
    // this input.
    Point step(const PadPointerInput& input, uint64_t ms);
    // Whether the input moves the pointer at all.
    static bool moves(const PadPointerInput& input);

private:
    double movingMs_ = 0;  // how long the pointer has been moving
    double carryX_ = 0;    // fractions of a pixel not yet moved
    double carryY_ = 0;
};

}  // namespace kvarnel::platform
