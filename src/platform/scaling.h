// Where the play area's picture goes in a window or on a screen of another
// size, and where a point of that window lands in the play area.
//
// Three ways to show it: unscaled in the middle (the picture as it was
// drawn, small on a large screen), the largest whole multiple (square sharp
// pixels, black borders), or the largest size that keeps the aspect
// (smooth). The game sees the play area's own coordinates whichever is
// chosen: the pointer is mapped back exactly.
#pragma once

#include <optional>
#include <string_view>

#include "platform/platform.h"

namespace kvarnel::platform {

enum class ScaleMode : int { None = 0, Integer = 1, Fit = 2 };

// "none", "integer", "fit"; nothing for any other name.
std::optional<ScaleMode> scaleModeNamed(std::string_view name);
std::string_view scaleModeName(ScaleMode mode);

// The mode when the player chose none: whole multiples where at least a
// double size fits, else the smooth fit.
ScaleMode defaultScaleMode(Size output, Size picture);

// The picture's place in the output, in output pixels, centred. A picture
// larger than the output is shown smaller to fit in every mode: cutting it
// would hide part of the play area.
struct Placement {
    Rect area;
    int factor = 0;  // the whole multiple; 0 when the scale is not whole
    bool smooth = false;
};
Placement placePicture(Size output, Size picture, ScaleMode mode);

// The play-area pixel under an output pixel: inside the picture's area the
// one drawn there, outside it the nearest edge pixel.
Point toPicture(Point output, const Placement& placement, Size picture);
// The output pixel in the middle of where a play-area pixel is drawn (one
// that maps back to it, where the picture is not shown smaller).
Point toOutput(Point picturePoint, const Placement& placement, Size picture);

}  // namespace kvarnel::platform
