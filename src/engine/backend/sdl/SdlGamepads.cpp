/*
 * Keeps the opened controllers in pads_, keyed by SDL's joystick instance id, and mirrors one of
 * them, the active one, in state_. Events enter through Handle; a button press or a firm axis move
 * on another pad goes through Use, which rebuilds state_ from what that pad holds at the moment.
 * Later events of the active pad then change state_ one by one, while those of the other pads
 * leave it alone. active_ is -1 while no pad is read.
 */
#include "engine/backend/sdl/SdlGamepads.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/log/Log.h"

namespace Engine {

namespace {

// Buttons the engine has no name for, such as the paddles on some pads, give nothing, and both Use
// and Handle pass over them.
std::optional<GamepadButton> ButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Select;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return GamepadButton::System;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return GamepadButton::LeftStickButton;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return GamepadButton::RightStickButton;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DpadRight;
        case SDL_CONTROLLER_BUTTON_TOUCHPAD:
            return GamepadButton::TouchpadButton;
        default:
            return std::nullopt;
    }
}

// Sticks come as -32768..32767 with y down; triggers as 0..32767.
float AxisValue(SDL_GameControllerAxis axis, Sint16 raw) {
    // The negative side has one step more than the positive: -32768 / 32767 falls just below -1
    // and is clamped, while 32767 gives exactly 1.
    const float v = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
    switch (axis) {
        // A stick pushed fully up arrives as about -32767 and leaves as 1, so up is positive for
        // the engine.
        case SDL_CONTROLLER_AXIS_LEFTY:
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return -v;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return std::max(0.0f, v);
        default:
            return v;
    }
}

// SDL's axis order is the engine's: left x, left y, right x, right y, left trigger, right trigger.
constexpr int kAxes = static_cast<int>(kGamepadAxisCount);
// ReadAxes and Handle use SDL's axis number directly as the index into state_.axes, so a change in
// the number of axes on either side has to stop the build.
static_assert(SDL_CONTROLLER_AXIS_TRIGGERRIGHT + 1 == kAxes);

// A stick resting near its centre is not a use of the pad.
constexpr float kRest = 0.25f;

}  // namespace

SdlGamepads::SdlGamepads() {
    // Pads present at start arrive as added events as well; opening them twice is harmless.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

SdlGamepads::~SdlGamepads() = default;

// The device index serves only to open the pad. The instance id becomes the key because it stays
// with the pad while connected and is what its later events carry.
void SdlGamepads::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A pad already open is left as it is, and a repeated added event does not make it active
    // again.
    if (pads_.count(id)) return;
    Pad pad(SDL_GameControllerOpen(deviceIndex));
    if (!pad) {
        Log::Warning(std::string("A game controller cannot be opened: ") + SDL_GetError());
        return;
    }
    pads_.emplace(id, std::move(pad));
    // A pad plugged in is one the player is about to use.
    Use(id);
}

// Makes a pad the active one and reads its whole state at once. The active pad itself or an id
// that is not open changes nothing, so Handle may call this for each press.
void SdlGamepads::Use(SDL_JoystickID id) {
    if (id == active_) return;
    const auto it = pads_.find(id);
    if (it == pads_.end()) return;
    active_ = id;
    SDL_GameController* pad = it->second.get();
    // Starting from an empty state keeps buttons held on the former pad from staying held for
    // good, as their releases are ignored once that pad is not active.
    state_ = GamepadState{};
    state_.connected = true;
    const char* name = SDL_GameControllerName(pad);
    state_.name = name ? name : "";
    // Only the held set is filled here, straight from the pad, without the Press that Handle uses
    // for events.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        if (const auto button = ButtonFromSdl(static_cast<Uint8>(b));
            button && SDL_GameControllerGetButton(pad, static_cast<SDL_GameControllerButton>(b)))
            state_.buttons.held.set(static_cast<size_t>(*button));
    ReadAxes();
}

void SdlGamepads::ReadAxes() {
    // at() throws for an id that is not open, so active_ must name an open pad by now; Use sets it
    // before calling.
    SDL_GameController* pad = pads_.at(active_).get();
    for (int a = 0; a < kAxes; ++a) {
        const auto axis = static_cast<SDL_GameControllerAxis>(a);
        state_.axes[static_cast<size_t>(a)] = AxisValue(axis, SDL_GameControllerGetAxis(pad, axis));
    }
}

void SdlGamepads::Handle(const SDL_Event& event) {
    switch (event.type) {
        // Here which is a device index, while in the removal, button and axis events it is the
        // instance id.
        case SDL_CONTROLLERDEVICEADDED:
            Open(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Erasing the entry closes the controller through Closer. If it was the active one, no
            // other pad is put in its place until one is used or plugged in.
            pads_.erase(event.cdevice.which);
            if (event.cdevice.which == active_) {
                active_ = -1;
                state_ = GamepadState{};
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            // Use comes before the check on active_, so the press that switches pads is itself
            // recorded. A release never switches.
            if (down) Use(event.cbutton.which);
            const auto button = ButtonFromSdl(event.cbutton.button);
            if (!button || event.cbutton.which != active_) break;
            if (down)
                state_.buttons.Press(static_cast<size_t>(*button));
            else
                state_.buttons.Release(static_cast<size_t>(*button));
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto axis = static_cast<SDL_GameControllerAxis>(event.caxis.axis);
            // A higher axis number would write past the engine's axes.
            if (event.caxis.axis >= kAxes) break;
            // The threshold only decides about switching pads: a raw 8000 is about 0.24 and leaves
            // the active pad in place, 9000 is about 0.27 and takes over. The active pad's small
            // values are still stored below.
            if (std::fabs(AxisValue(axis, event.caxis.value)) > kRest) Use(event.caxis.which);
            if (event.caxis.which == active_)
                state_.axes[event.caxis.axis] = AxisValue(axis, event.caxis.value);
            break;
        }
        default:
            break;
    }
}

void SdlGamepads::Rumble(const RumbleRequest& request) {
    const auto it = pads_.find(active_);
    if (it == pads_.end()) return;
    // Strengths outside 0 to 1 are clamped before scaling, as they would not fit 16 bits; 0.5
    // becomes 32767.
    auto strength = [](float v) { return static_cast<Uint16>(std::clamp(v, 0.0f, 1.0f) * 65535.0f); };
    // SDL counts in milliseconds; an endless request lasts until the next one.
    const double ms = request.durationSeconds * 1000.0;
    // The range is tested before the cast, because converting a double that does not fit is
    // undefined. 0.25 seconds gives 250, a negative time gives 0, and infinity or NaN gives the
    // largest value.
    const Uint32 duration =
        !std::isfinite(ms) || ms >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<Uint32>(std::max(0.0, ms));
    SDL_GameControllerRumble(it->second.get(), strength(request.low), strength(request.high), duration);
}

}  // namespace Engine
