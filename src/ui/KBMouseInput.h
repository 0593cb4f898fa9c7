#pragma once
// Keyboard and mouse questions of the game. A press also makes keyboard and mouse the active device.

namespace Zeph {

class KBMouseInput {
public:
    static bool GetMouseLeftDown();
    static bool GetMouseLeftUp();
    static bool GetMouseRightDown();
};

}  // namespace Zeph
