#pragma once
// One gamepad's raw reading for a frame. The face buttons are named by position: A bottom, B right,
// X left, Y top.

#include "engine/input/ButtonSet.h"

#include <array>
#include <cstddef>
#include <string>

namespace Engine {

enum class GamepadButton : unsigned char {
    A,
    B,
    X,
    Y,
    LeftShoulder,
    RightShoulder,
    LeftStickButton,
    RightStickButton,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Start,
    // The small button left of centre (also called Back, View, Share or Menu).
    Select,
    TouchpadButton,
    // The maker's logo button.
    System,
};
inline constexpr std::size_t kGamepadButtonCount = static_cast<std::size_t>(GamepadButton::System) + 1;

// Sticks read -1 to 1 with y positive up; triggers 0 (released) to 1.
enum class GamepadAxis : unsigned char {
    LeftStickX,
    LeftStickY,
    RightStickX,
    RightStickY,
    LeftTrigger,
    RightTrigger
};
inline constexpr std::size_t kGamepadAxisCount = static_cast<std::size_t>(GamepadAxis::RightTrigger) + 1;

struct GamepadState {
    bool connected = false;
    std::string name;
    ButtonSet<kGamepadButtonCount> buttons;
    std::array<float, kGamepadAxisCount> axes{};
};

}  // namespace Engine
