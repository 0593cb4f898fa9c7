#pragma once
// Everything a backend reports about the input devices for one frame.

#include "engine/input/GamepadState.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

#include <string>
#include <vector>

namespace Engine {

struct InputState {
    // Mouse buttons are the keys Mouse0 to Mouse6.
    ButtonSet<kKeyCodeCount> keys;
    // Pixels, origin bottom-left.
    Vector2 mousePosition;
    // Wheel movement this frame; y positive away from the user.
    Vector2 mouseScrollDelta;
    bool mousePresent = false;
    // The device has a touch surface of its own.
    bool touchScreen = false;
    std::vector<Touch> touches;
    // The gamepad used last.
    GamepadState gamepad;
    // UTF-8 text typed this frame.
    std::string inputString;
};

}  // namespace Engine
