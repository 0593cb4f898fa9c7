/*
 * Measures a period as the distance from f_StartTime to the current game time, so the frame's
 * deltaTime is not needed. Restart, Wait and ResetTriggerTime move that start; Run does not.
 */
#include "core/tasks/Timer.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace Zeph {

namespace {

double Now() {
    return Engine::Time::TimeSinceStart();
}

}  // namespace

Timer::Timer(float second) : f_StartTime(Now()), f_TriggerTime(second) {}

void Timer::Restart() {
    b_Tricking = true;
    f_StartTime = Now();
}

void Timer::Wait() {
    f_StartTime = Now();
}

void Timer::ResetTriggerTime(float second) {
    f_StartTime = Now();
    f_TriggerTime = second;
}

void Timer::OnUpdate(float /*deltaTime*/) {
    if (!b_Tricking || Now() - f_StartTime < f_TriggerTime) return;
    // Moving the start by one period keeps the rhythm: with period 2 and start 0, a poll at 2.3
    // sets the start to 2, so the next end is at 4, not 4.3. This is done before the callbacks, so
    // a Restart or Stop made by one of them holds.
    if (b_loop)
        f_StartTime += f_TriggerTime;
    else
        b_Tricking = false;
    // By index over copies: a callback may add another one.
    for (size_t i = 0; i < tick.size(); ++i) {
        const OnFinish call = tick[i];
        if (call) call();
    }
}

float Timer::CumulativeTimer() const {
    return static_cast<float>(Now() - f_StartTime);
}

int32_t Timer::RemainingTime() const {
    if (!b_Tricking) return static_cast<int32_t>(f_TriggerTime);
    const double left = f_TriggerTime - (Now() - f_StartTime);
    // With period 5 and 1.2 seconds gone, 3.8 is cut to 3 and shown as 4; the floor of 0 covers an
    // overdue timer.
    return std::max(static_cast<int32_t>(left) + 1, 0);
}

int32_t Timer::CurrentTime() const {
    if (!b_Tricking) return static_cast<int32_t>(f_TriggerTime);
    return std::max(static_cast<int32_t>(Now() - f_StartTime) + 1, 0);
}

}  // namespace Zeph
