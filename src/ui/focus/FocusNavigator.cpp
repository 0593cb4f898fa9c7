/*
 * Turns held stick and D-pad axes into single focus steps on the grid. InputKey is to be called
 * regularly and limits itself to one tick per interval: it updates a hold counter per axis,
 * compares both with one shared threshold, makes at most one step and then sets the next
 * threshold. Letting go of both axes restores the immediate first step and the slow start of the
 * repeat.
 */
#include "ui/focus/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "core/startup/ZephConfig.h"
#include "engine/time/Time.h"
#include "ui/HandleInput.h"
#include "ui/InputService.h"

namespace Zeph {

FocusNavigator::FocusNavigator()
    : timeCountX(static_cast<float>(ZephConfig::GetJoystickCrossCount())),
      timeCountY(static_cast<float>(ZephConfig::GetJoystickCrossCount())),
      JoystickThreasholdX(ZephConfig::JoystickThreashold),
      JoystickThreasholdY(ZephConfig::JoystickThreashold),
      CrossThreasholdX(ZephConfig::CrossThreashold),
      CrossThreasholdY(ZephConfig::CrossThreashold) {}

// A stick beyond its threshold counts whatever the D-pad does. A D-pad held while AllowCrossCount
// is false leaves the counter as it is, neither raising nor clearing it.
void FocusNavigator::Count(float& counter, float move, float cross, float moveThreshold,
                           float crossThreshold) const {
    if (std::fabs(move) > moveThreshold)
        counter += 1;
    else if (std::fabs(cross) <= crossThreshold)
        counter = 0;
    else if (AllowCrossCount)
        counter += 1;
}

// With the threshold at 0, a counter of 1 already steps, so a fresh press acts on its first tick.
// A D-pad step then blocks further D-pad counting unless CrossMutiTimeMode is set.
float FocusNavigator::StepRate(float counter, float cross) {
    if (counter <= static_cast<float>(JoystickCrossCount)) return 0;
    if (cross == 0) return JoystickReduceRate;
    if (!CrossMutiTimeMode) AllowCrossCount = false;
    return CrossReduceRate;
}

void FocusNavigator::InputKey() {
    // A frame of exactly 1/60 s is shorter than the float constant, so a little slack keeps every
    // frame at 60 per second a tick.
    constexpr double kSlack = 1e-4;
    const double now = Engine::Time::UnscaledTime();
    if (now - JoystickCrossTime < JoystickCrossTimeMin - kSlack) return;
    JoystickCrossTime = now;

    const float h = forbiddenJoystickMove ? 0 : InputService::GetMoveH();
    const float v = forbiddenJoystickMove ? 0 : InputService::GetMoveV();
    const float cx = forbiddenCrossMove ? 0 : HandleInput::GetCrossX();
    const float cy = forbiddenCrossMove ? 0 : HandleInput::GetCrossY();
    Count(timeCountX, h, cx, JoystickThreasholdX, CrossThreasholdX);
    Count(timeCountY, v, cy, JoystickThreasholdY, CrossThreasholdY);
    // Both D-pad axes must be back at zero, so rolling from left to up without letting go makes no
    // second step.
    if (cx == 0 && cy == 0) AllowCrossCount = true;
    if (timeCountX == 0 && timeCountY == 0) {
        JoystickCrossCount = 0;
        JoystickCrossSpeedUp = 1;
        return;
    }

    EDirection direction = EDirection::None;
    const float rx = StepRate(timeCountX, cx);
    if (rx > 0) {
        if (h < 0 || cx < 0)
            direction = EDirection::向左;
        else if (cx > 0 || h > 0)
            direction = EDirection::向右;
    }
    // A diagonal moves vertically. Positive axes point up.
    const float ry = StepRate(timeCountY, cy);
    if (ry > 0) {
        if (v < 0 || cy < 0)
            direction = EDirection::向下;
        else if (cy > 0 || v > 0)
            direction = EDirection::向上;
    }
    HandleUIInteractive(direction);
    // An axis that stepped starts counting from zero again, so its next step needs the full new
    // threshold.
    if (rx > 0) timeCountX = 0;
    if (ry > 0) timeCountY = 0;
    if (std::max(rx, ry) > 0) ResetTimeCount(std::max(rx, ry));
}

// With the default speeds, a rate of 3 and a configured count of, say, 10, successive thresholds
// are 24, 18, 12, 6 and then 6 for as long as the direction is held. The clamp keeps the factor
// from falling below its minimum.
void FocusNavigator::ResetTimeCount(float rate) {
    if (JoystickCrossSpeedUp > JoystickCrossSpeedMin) JoystickCrossSpeedUp -= JoystickCrossSpeedReduce;
    JoystickCrossSpeedUp = std::max(JoystickCrossSpeedUp, JoystickCrossSpeedMin);
    const float product =
        JoystickCrossSpeedUp * (static_cast<float>(ZephConfig::GetJoystickCrossCount()) * rate);
    // Halves go to the even neighbour, as the default rounding mode does.
    JoystickCrossCount = static_cast<int>(std::nearbyint(product));
}

}  // namespace Zeph
