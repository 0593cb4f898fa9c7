#pragma once
// The questions asked of the gamepad in a frame. An absent pad reads as idle: nothing pressed, nothing
// released, every axis 0. A view refers to the input's states: do not keep it past the next update.

#include "engine/input/GamepadState.h"
#include "engine/math/Vector2.h"

#include <string>

namespace Engine {

class GamepadView {
public:
    GamepadView(const GamepadState& now, const GamepadState& previous) : now_(now), previous_(previous) {}

    bool Connected() const { return now_.connected; }
    // Empty when no pad is connected.
    const std::string& Name() const;
    bool IsPressed(GamepadButton button) const;
    bool WasPressedThisFrame(GamepadButton button) const;
    bool WasReleasedThisFrame(GamepadButton button) const;
    float Axis(GamepadAxis axis) const;
    Vector2 LeftStick() const { return {Axis(GamepadAxis::LeftStickX), Axis(GamepadAxis::LeftStickY)}; }
    Vector2 RightStick() const { return {Axis(GamepadAxis::RightStickX), Axis(GamepadAxis::RightStickY)}; }
    float LeftTrigger() const { return Axis(GamepadAxis::LeftTrigger); }
    float RightTrigger() const { return Axis(GamepadAxis::RightTrigger); }

private:
    // The previous frame's buttons, none if the pad was not there.
    const ButtonSet<kGamepadButtonCount>& PreviousButtons() const;

    const GamepadState& now_;
    const GamepadState& previous_;
};

}  // namespace Engine
