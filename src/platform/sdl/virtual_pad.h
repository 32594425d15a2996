// A game controller that exists only inside this process (SDL's virtual
// joystick, with the standard controller layout), for testing the desktop
// platform's controller support without a device. Its state reaches the
// platform the way a real controller's does: through SDL's events and
// state at the platform's next pump.
#pragma once

#include <cstdint>

namespace kvarnel::platform {

enum class PadButton : uint8_t { A, B, X, Start, DpadUp, DpadDown, DpadLeft, DpadRight, LeftShoulder, RightShoulder };

class VirtualPad {
public:
    // Plugs it in; needs SDL started (the platform's window opened).
    VirtualPad();
    // Unplugs it.
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool plugged() const { return joystick_ != nullptr; }
    // The left stick, -32768 .. 32767 (y down).
    void setStick(int x, int y);
    void setButton(PadButton button, bool down);

private:
    int deviceIndex_ = -1;
    void* joystick_ = nullptr;  // SDL_Joystick*
};

}  // namespace kvarnel::platform
