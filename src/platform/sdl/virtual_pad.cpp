/*
 * Plugs a virtual SDL game controller in on construction and unplugs it on destruction, turning
 * PadButton presses and stick values into SDL's virtual button and axis state. deviceIndex_ stays
 * -1 when attaching fails, which makes the destructor do nothing. A null joystick_ makes setStick
 * and setButton do nothing. Once the joystick subsystem's init succeeds, it is quit exactly once:
 * here if attaching fails, otherwise in the destructor.
 */
#include "platform/sdl/virtual_pad.h"

#include <SDL.h>

#include <algorithm>

#include "platform/log.h"

namespace kvarnel::platform {
namespace {

SDL_GameControllerButton sdlButton(PadButton button) {
    switch (button) {
        case PadButton::A:
            return SDL_CONTROLLER_BUTTON_A;
        case PadButton::B:
            return SDL_CONTROLLER_BUTTON_B;
        case PadButton::X:
            return SDL_CONTROLLER_BUTTON_X;
        case PadButton::Start:
            return SDL_CONTROLLER_BUTTON_START;
        case PadButton::DpadUp:
            return SDL_CONTROLLER_BUTTON_DPAD_UP;
        case PadButton::DpadDown:
            return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        case PadButton::DpadLeft:
            return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
        case PadButton::DpadRight:
            return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
        case PadButton::LeftShoulder:
            return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
        case PadButton::RightShoulder:
            return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    }
    // Reached only for a value outside the enum's ten names; it falls back to A.
    return SDL_CONTROLLER_BUTTON_A;
}

}  // namespace

VirtualPad::VirtualPad() {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        logWarning(std::string("no virtual controller: ") + SDL_GetError());
        return;
    }
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // Axis and button counts span SDL's whole controller layout, so the SDL_CONTROLLER_* values
    // used below are valid indices.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Kvarnel test controller";
    deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
    if (deviceIndex_ < 0) {
        logWarning(std::string("no virtual controller: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        return;
    }
    joystick_ = SDL_JoystickOpen(deviceIndex_);
    if (joystick_ == nullptr) logWarning(std::string("the virtual controller cannot be opened: ") + SDL_GetError());
}

VirtualPad::~VirtualPad() {
    if (deviceIndex_ < 0) return;
    // The instance ID is read before closing, while the handle is still open.
    const SDL_JoystickID id = joystick_ != nullptr ? SDL_JoystickInstanceID(static_cast<SDL_Joystick*>(joystick_)) : -1;
    if (joystick_ != nullptr) SDL_JoystickClose(static_cast<SDL_Joystick*>(joystick_));
    // Detaching goes by the device's place in SDL's list, which moves as
    // others come and go: look it up by its instance.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickIsVirtual(i) && SDL_JoystickGetDeviceInstanceID(i) == id) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
    }
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void VirtualPad::setStick(int x, int y) {
    auto* j = static_cast<SDL_Joystick*>(joystick_);
    if (j == nullptr) return;
    // Clamping before narrowing to Sint16 makes out-of-range input saturate: 40000 becomes 32767
    // rather than wrapping to a negative value.
    SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(std::clamp(x, -32768, 32767)));
    SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(std::clamp(y, -32768, 32767)));
}

void VirtualPad::setButton(PadButton button, bool down) {
    auto* j = static_cast<SDL_Joystick*>(joystick_);
    if (j == nullptr) return;
    // SDL takes 1 for pressed and 0 for released.
    SDL_JoystickSetVirtualButton(j, sdlButton(button), down ? 1 : 0);
}

}  // namespace kvarnel::platform
