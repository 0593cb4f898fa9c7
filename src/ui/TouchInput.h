#pragma once
// Questions about the on-screen touch controls: their joystick's "Horizontal" axis and their buttons by
// name. Touch readings never change the active device.

namespace Zeph {

class TouchInput {
public:
    // The joystick's direction only: -1, 0 or 1.
    static float GetJoystickH();
    // The touch layout has no vertical movement.
    static float GetJoystickV() { return 0.0f; }

    static bool GetADown();
    static bool GetA();
    static bool GetAUp();
    static bool GetBDown();
    static bool GetB();
    static bool GetBUp();
    static bool GetXDown();
    static bool GetX();
    static bool GetXUp();
    static bool GetYDown();
    static bool GetY();
    static bool GetYUp();
    static bool GetRTDown();
    static bool GetRT();
    static bool GetRTUp();
    static bool GetLTDown();
    static bool GetLT();
    static bool GetLTUp();
    static bool GetLBDown();
    static bool GetRBDown();
};

}  // namespace Zeph
