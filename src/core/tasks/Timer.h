#pragma once
// A timer polled each frame by TimerService, measured in game time (scaled; still while the time scale
// is 0). Not running until Run.

#include <cstdint>
#include <functional>
#include <vector>

namespace Zeph {

class Timer {
public:
    using OnFinish = std::function<void()>;

    explicit Timer(float second);

    void Run() { b_Tricking = true; }
    void Continue() { b_Tricking = true; }
    void Stop() { b_Tricking = false; }
    void Restart();
    // A new period from now; running or not stays as it is.
    void Wait();
    void ResetTriggerTime(float second);
    bool Isloop() const { return b_loop; }

    // Ends the period when it is over and calls tick; a looping timer fires at most once per frame, so
    // after a long frame it catches up one period per frame.
    void OnUpdate(float deltaTime);
    float CumulativeTimer() const;
    // Whole seconds left, showing 1 during the last second; the period when not running.
    int32_t RemainingTime() const;
    // Whole seconds into the period, counting from 1; the period when not running.
    int32_t CurrentTime() const;

    bool b_Tricking = false;
    double f_StartTime;
    float f_TriggerTime;
    // Called in the order they were added, when a period ends.
    std::vector<OnFinish> tick;
    bool b_loop = false;
};

}  // namespace Zeph
