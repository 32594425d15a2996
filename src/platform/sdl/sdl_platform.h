// The desktop platform on SDL2: one window, the mouse and keyboard, the
// pointer from Windows cursor files, sound and music, the real clock.
//
// The screen the game sees is the play area's 1024 x 768, scaled to the
// window by whole multiples or smoothly to fit (platform/scaling.h); with no
// scaling, the borderless window's picture is the desktop's size and the
// game centres its play area in it, as on a screen of that size. Alt+Enter
// switches between the borderless window over the desktop and a window of
// the play area's size without changing the game's screen: the picture is
// placed anew in whatever the window is. A display-mode change is never made
// for real: a smaller screen is simply shown scaled.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "platform/scaling.h"

namespace kvarnel::platform {

struct SdlOptions {
    bool windowed = false;           // 1024 x 768 window instead of the whole desktop
    std::string fontsConfPath;       // the font aliases (absolute path)
    std::optional<ScaleMode> scale;  // none: whole multiples where they double the size, else fit
};

// Null, with `error` set, when no window can be opened.
std::unique_ptr<Platform> makeSdlPlatform(const SdlOptions& options, std::string& error);

}  // namespace kvarnel::platform
