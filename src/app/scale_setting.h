// How the picture is scaled on a screen larger than the play area, kept in
// "data.dat" beside the game's own settings: [Other] Scale=none|integer|fit.
// The game's settings code rewrites the file keeping keys it does not know,
// so the choice survives saving, loading and quitting.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/scaling.h"

namespace kvarnel::app {

inline constexpr std::string_view kKeyScale = "Scale";

// The choice kept in the data file at `nativePath`: nothing when the file or
// the key is missing; a value naming no mode is logged (file and key) and
// left unused.
std::optional<platform::ScaleMode> keptScaleMode(const std::string& nativePath);

// Keeps `mode` in the data file at `gamePath`; false, with the reason
// logged, when it cannot be written (a file that cannot be read is left
// untouched: it may hold a saved game).
bool keepScaleMode(platform::Platform& platform, const std::string& gamePath, platform::ScaleMode mode);

}  // namespace kvarnel::app
