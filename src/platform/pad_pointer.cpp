#include "platform/pad_pointer.h"

#include <algorithm>
#include <cmath>

namespace kvarnel::platform {
namespace {

// The stick's deflection on one axis as -1 .. 1 past the dead zone, squared
// (keeping its sign) so that small pushes are fine.
double stickAxis(int value) {
    const double magnitude = std::min(32767.0, std::abs(static_cast<double>(value)));
    if (magnitude <= PadPointer::kDeadZone) return 0;
    const double t = (magnitude - PadPointer::kDeadZone) / (32767.0 - PadPointer::kDeadZone);
    return (value < 0 ? -1.0 : 1.0) * t * t;
}

}  // namespace

bool PadPointer::moves(const PadPointerInput& input) {
    return input.dpadX != 0 || input.dpadY != 0 || stickAxis(input.stickX) != 0 || stickAxis(input.stickY) != 0;
}

Point PadPointer::step(const PadPointerInput& input, uint64_t ms) {
    if (!moves(input)) {
        movingMs_ = 0;
        carryX_ = carryY_ = 0;
        return {};
    }
    const double dt = static_cast<double>(std::min(ms, kMaxStepMs));
    movingMs_ = std::min(kRampMs, movingMs_ + dt);
    // From the start speed to the top speed over the ramp, smoothly.
    const double ramp = movingMs_ / kRampMs;
    const double speed = kStartSpeed + (kTopSpeed - kStartSpeed) * ramp * ramp;
    // The d-pad is a full push on its axis; the stick adds its own.
    const double x = std::clamp(stickAxis(input.stickX) + std::clamp(input.dpadX, -1, 1), -1.0, 1.0);
    const double y = std::clamp(stickAxis(input.stickY) + std::clamp(input.dpadY, -1, 1), -1.0, 1.0);
    carryX_ += x * speed * dt / 1000.0;
    carryY_ += y * speed * dt / 1000.0;
    const Point move{static_cast<int>(std::trunc(carryX_)), static_cast<int>(std::trunc(carryY_))};
    carryX_ -= move.x;
    carryY_ -= move.y;
    return move;
}

}  // namespace kvarnel::platform
