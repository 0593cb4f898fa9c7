#pragma once
// Gamepad questions of the game, about the last used pad. A d-pad move makes the gamepad the active
// device.

namespace Zeph {

class HandleInput {
public:
    static bool GetLeftStickDown();
    static float GetCrossX();
};

}  // namespace Zeph
