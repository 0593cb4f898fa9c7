#pragma once
// The focus grid driven by the move axes and the D-pad: each tick (at most one per 1/60 s of unscaled
// time) counts how long each axis has been held and steps once the count passes a threshold that
// shrinks with every step, so a held direction repeats faster and faster. The D-pad steps once per
// press unless CrossMutiTimeMode lets it repeat like the stick.

#include "ui/focus/FocusGrid.h"

namespace Zeph {

class FocusNavigator : public FocusGrid {
public:
    static constexpr float JoystickCrossTimeMin = 1.0f / 60.0f;

    FocusNavigator();

    void InputKey();

    bool forbiddenJoystickMove = false;
    bool forbiddenCrossMove = false;
    float timeCountX;
    float timeCountY;
    int JoystickCrossCount = 0;
    float JoystickCrossSpeedUp = 1;
    float JoystickCrossSpeedReduce = 0.2f;
    float JoystickCrossSpeedMin = 0.2f;
    float JoystickReduceRate = 3;
    float CrossReduceRate = 3;
    bool AllowCrossCount = true;
    // Double: a float of the time since start-up is too coarse to tell one frame from the next.
    double JoystickCrossTime = 0;
    bool CrossMutiTimeMode = false;
    float JoystickThreasholdX;
    float JoystickThreasholdY;
    float CrossThreasholdX;
    float CrossThreasholdY;

private:
    void Count(float& counter, float move, float cross, float moveThreshold, float crossThreshold) const;
    // The rate of a step the axis makes now, or 0 for none.
    float StepRate(float counter, float cross);
    void ResetTimeCount(float rate);
};

}  // namespace Zeph
