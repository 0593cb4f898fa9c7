/*
 * Answers button, stick and trigger questions by polling the current gamepad through the engine's
 * input, with small helpers shared by the public methods. Pressed and Moved do more than read: a
 * press or a non-zero axis value also marks the gamepad as the active device, while Held and
 * Released leave that choice alone. Confirm and cancel are resolved on each call from the saved
 * style and then go through the ordinary A and B readers. Almost everything is stateless; the
 * exception is the trigger edges, which live in isLTOn and isRTOn and advance when GetLTDown or
 * GetRTDown is called.
 */
#include "ui/HandleInput.h"

#include <limits>

#include "core/startup/ZephConfig.h"
#include "data/saves/SaveService.h"
#include "engine/runtime/Runtime.h"

namespace Zeph {

namespace {

using Engine::GamepadAxis;
using Engine::GamepadButton;

Engine::GamepadView Pad() {
    return Engine::Runtime::Get().GetInput().Gamepad();
}

bool Pressed(GamepadButton button) {
    const bool down = Pad().WasPressedThisFrame(button);
    if (down) ZephConfig::ActiveHandler(true);
    return down;
}

bool Held(GamepadButton button) {
    return Pad().IsPressed(button);
}

bool Released(GamepadButton button) {
    return Pad().WasReleasedThisFrame(button);
}

float Moved(float value) {
    // The comparison is with exactly 0, with no dead zone here: a value of 0.01 is enough to make
    // the gamepad active.
    if (value != 0) ZephConfig::ActiveHandler(true);
    return value;
}

float DpadAxis(GamepadButton positive, GamepadButton negative) {
    // Opposite directions cancel out: right alone gives 1 - 0 = 1, left alone 0 - 1 = -1, both 1 -
    // 1 = 0. In that last case Moved sees 0 and leaves the active device as it is.
    return Moved((Held(positive) ? 1.0f : 0.0f) - (Held(negative) ? 1.0f : 0.0f));
}

// Turns an analog value into a single press, with the caller's flag as memory. With a threshold of
// 0.5, the values 0.6, 0.8, 0.5, 0.4, 0.7 give true, false, false, false, true: 0.5 is not below
// the threshold, so the flag clears at 0.4. The call that sees the edge uses it up, and a second
// call in the same frame gets false.
bool TriggerEdge(float value, bool& on) {
    const float threshold = ZephConfig::TriggerThreashold;
    if (on) {
        if (value < threshold) on = false;
        return false;
    }
    if (value > threshold) {
        on = true;
        return true;
    }
    return false;
}

// The style is read on every call, so a change in the settings applies at once.
bool ByConfirmStyle(bool (*whenAConfirms)(), bool (*whenBConfirms)()) {
    switch (SaveService::GetConfirmStyle()) {
        case EConfirmStyle::A确认B取消:
            return whenAConfirms();
        case EConfirmStyle::B确认A取消:
            return whenBConfirms();
    }
    return false;
}

}  // namespace

bool HandleInput::GetADown() {
    return Pressed(GamepadButton::A);
}
bool HandleInput::GetA() {
    return Held(GamepadButton::A);
}
bool HandleInput::GetBDown() {
    return Pressed(GamepadButton::B);
}
bool HandleInput::GetB() {
    return Held(GamepadButton::B);
}
bool HandleInput::GetXDown() {
    return Pressed(GamepadButton::X);
}
bool HandleInput::GetX() {
    return Held(GamepadButton::X);
}
bool HandleInput::GetXUp() {
    return Released(GamepadButton::X);
}
bool HandleInput::GetYDown() {
    return Pressed(GamepadButton::Y);
}
bool HandleInput::GetY() {
    return Held(GamepadButton::Y);
}
bool HandleInput::GetYUp() {
    return Released(GamepadButton::Y);
}
bool HandleInput::GetLBDown() {
    return Pressed(GamepadButton::LeftShoulder);
}
bool HandleInput::GetLB() {
    return Held(GamepadButton::LeftShoulder);
}
bool HandleInput::GetLBUp() {
    return Released(GamepadButton::LeftShoulder);
}
bool HandleInput::GetRBDown() {
    return Pressed(GamepadButton::RightShoulder);
}
bool HandleInput::GetRB() {
    return Held(GamepadButton::RightShoulder);
}
bool HandleInput::GetRBUp() {
    return Released(GamepadButton::RightShoulder);
}
// Start and the pads' Options button are the same control here.
bool HandleInput::GetStartDown() {
    return Pressed(GamepadButton::Start);
}
bool HandleInput::GetTouchPadDown() {
    return Pressed(GamepadButton::TouchpadButton);
}

bool HandleInput::CheckHandleKeyDown() {
    const Engine::GamepadView pad = Pad();
    // The scan ends at the first pressed button, since one is enough to answer and to switch the
    // active device.
    for (std::size_t i = 0; i < Engine::kGamepadButtonCount; ++i) {
        if (pad.WasPressedThisFrame(static_cast<GamepadButton>(i))) {
            ZephConfig::ActiveHandler(true);
            return true;
        }
    }
    return false;
}

bool HandleInput::GetLeftStickDown() {
    // Asks the pad directly instead of through Pressed, which would switch the active device.
    return Pad().WasPressedThisFrame(GamepadButton::LeftStickButton);
}
bool HandleInput::GetRightStickDown() {
    return Pad().WasPressedThisFrame(GamepadButton::RightStickButton);
}

float HandleInput::GetCrossX() {
    return DpadAxis(GamepadButton::DpadRight, GamepadButton::DpadLeft);
}
float HandleInput::GetCrossY() {
    return DpadAxis(GamepadButton::DpadUp, GamepadButton::DpadDown);
}
float HandleInput::GetLeftStickH() {
    return Moved(Pad().Axis(GamepadAxis::LeftStickX));
}
float HandleInput::GetLeftStickV() {
    return Moved(Pad().Axis(GamepadAxis::LeftStickY));
}
float HandleInput::GetRightStickH() {
    return Moved(Pad().Axis(GamepadAxis::RightStickX));
}
float HandleInput::GetRightStickV() {
    return Moved(Pad().Axis(GamepadAxis::RightStickY));
}
float HandleInput::GetTriggerLeft() {
    return Moved(Pad().Axis(GamepadAxis::LeftTrigger));
}
float HandleInput::GetTriggerRight() {
    return Moved(Pad().Axis(GamepadAxis::RightTrigger));
}

bool HandleInput::GetLTDown() {
    // The value comes through GetTriggerLeft, so even a pull too light to count as a press makes
    // the gamepad active.
    return TriggerEdge(GetTriggerLeft(), isLTOn);
}
bool HandleInput::GetRTDown() {
    return TriggerEdge(GetTriggerRight(), isRTOn);
}

bool HandleInput::GetOkDown() {
    return ByConfirmStyle(&GetADown, &GetBDown);
}
bool HandleInput::GetOk() {
    return ByConfirmStyle(&GetA, &GetB);
}
bool HandleInput::GetCancelDown() {
    // The same two readers as GetOkDown in swapped order, so one button cannot mean both confirm
    // and cancel under either style.
    return ByConfirmStyle(&GetBDown, &GetADown);
}
bool HandleInput::GetCancel() {
    return ByConfirmStyle(&GetB, &GetA);
}

void HandleInput::Viberate(float left, float right) {
    // The infinite duration leaves the motors running until a later request, so whoever starts a
    // rumble must also call this with 0, 0 to end it.
    Engine::Runtime::Get().GetInput().RequestRumble(left, right, std::numeric_limits<float>::infinity());
}

}  // namespace Zeph
