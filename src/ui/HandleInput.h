#pragma once
// Gamepad questions of the game, about the last used pad; an absent pad reads as idle. A press (not a
// hold, a release or a stick click) and an axis off its rest make the gamepad the active device.

namespace Zeph {

class HandleInput {
public:
    // A trigger is past the threshold since its last edge.
    static inline bool isLTOn = false;
    static inline bool isRTOn = false;

    static bool GetADown();
    static bool GetA();
    static bool GetBDown();
    static bool GetB();
    static bool GetXDown();
    static bool GetX();
    static bool GetXUp();
    static bool GetYDown();
    static bool GetY();
    static bool GetYUp();
    static bool GetLBDown();
    static bool GetLB();
    static bool GetLBUp();
    static bool GetRBDown();
    static bool GetRB();
    static bool GetRBUp();
    static bool GetStartDown();
    static bool GetTouchPadDown();
    // Any button of the pad.
    static bool CheckHandleKeyDown();
    static bool GetLeftStickDown();
    static bool GetRightStickDown();

    // -1 to 1, positive right and up.
    static float GetCrossX();
    static float GetCrossY();
    static float GetLeftStickH();
    static float GetLeftStickV();
    static float GetRightStickH();
    static float GetRightStickV();
    // 0 to 1.
    static float GetTriggerLeft();
    static float GetTriggerRight();
    // True once per pull past the threshold; the trigger must fall below it again before the next.
    static bool GetLTDown();
    static bool GetRTDown();

    // Confirm and cancel follow the saved confirm style (A or B confirms); an unknown style reads false.
    static bool GetOkDown();
    static bool GetOk();
    static bool GetCancelDown();
    static bool GetCancel();

    // Motor intensities 0 to 1, kept until set again.
    static void Viberate(float left, float right);
};

}  // namespace Zeph
