#pragma once
// Keyboard and mouse questions of the game. A key or mouse button going down, or a move key held, also
// makes keyboard and mouse the active device; holds, releases and the wheel do not. There are no arrow
// keys: movement and focus use A, D, W and S.

namespace Zeph {

class KBMouseInput {
public:
    // A -1, else D +1, else 0.
    static float GetDirectionH();
    // W +1, else S -1, else 0.
    static float GetDirectionV();

    // The digits of the main row.
    static bool GetAlpha1Down();
    static bool GetAlpha2Down();
    static bool GetAlpha3Down();
    static bool GetEscDown();
    static bool GetReturnDown();
    static bool GetReturn();
    static bool GetTabDown();
    static bool GetSpaceDown();
    static bool GetSpace();
    static bool GetSpaceUp();
    static bool GetLeftShiftDown();
    static bool GetLeftShift();
    static bool GetLeftCtrlDown();
    static bool GetLeftAltDown();
    static bool GetEDown();
    static bool GetE();
    static bool GetFDown();
    static bool GetF();
    static bool GetQDown();
    static bool GetQ();
    static bool GetWDown();
    static bool GetW();
    static bool GetSDown();
    static bool GetS();
    static bool GetRDown();
    static bool GetR();
    static bool GetRUp();
    static bool GetGDown();
    static bool GetG();
    static bool GetGUp();
    static bool GetIDown();
    static bool GetTDown();
    static bool GetZDown();
    static bool GetMDown();
    static bool GetBDown();
    static bool GetUDown();

    static bool GetMouseLeftDown();
    static bool GetMouseLeft();
    static bool GetMouseLeftUp();
    static bool GetMouseRightDown();
    static bool GetMouseRight();
    static bool GetMouseRightUp();
    // The wheel this frame, positive away from the player.
    static float GetMouseScroll();
};

}  // namespace Zeph
