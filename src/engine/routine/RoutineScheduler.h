#pragma once
// Keeps suspended routines by what they wait for and resumes them at their place in the frame.

#include <cstdint>
#include <memory>
#include <queue>
#include <vector>

#include "engine/routine/Routine.h"

namespace Engine {

class FrameClock;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameClock& clock) : clock_(clock) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const std::shared_ptr<RoutineState>& state);
    void StopAll(Component& owner);

    // Frame phases.
    void RunPhysicsStep();
    void RunFrameWaits();  // next frame, scaled and real-time waits, conditions, stopped joins
    void RunEndOfFrame();

    // Called by the awaiters.
    void Suspend(RoutineState& s, NextFrame);
    void Suspend(RoutineState& s, WaitForSeconds w);
    void Suspend(RoutineState& s, WaitForSecondsRealtime w);
    void Suspend(RoutineState& s, WaitForPhysicsStep);
    void Suspend(RoutineState& s, WaitForEndOfFrame);
    void Suspend(RoutineState& s, WaitUntil w);
    void Join(RoutineState& parent, const std::shared_ptr<RoutineState>& child);
    std::shared_ptr<RoutineState> StartChild(RoutineState& parent, Routine child);

    size_t WaitingCount() const;

private:
    struct Timed {
        double wake;
        uint64_t order;  // equal wakes resume in the order the waits began
        uint64_t frame;  // frame the wait began in
        std::shared_ptr<RoutineState> state;
        bool operator>(const Timed& o) const { return wake > o.wake || (wake == o.wake && order > o.order); }
    };
    using TimedQueue = std::priority_queue<Timed, std::vector<Timed>, std::greater<Timed>>;
    struct Framed {
        uint64_t frame;
        std::shared_ptr<RoutineState> state;
    };
    struct Conditional {
        uint64_t frame;
        std::shared_ptr<RoutineState> state;
        Completion<bool()> condition;
    };

    std::shared_ptr<RoutineState> Shared(RoutineState& s) const;
    void Resume(const std::shared_ptr<RoutineState>& s);
    void Finish(const std::shared_ptr<RoutineState>& s);
    void Unlink(RoutineState& s);
    void RunTimed(TimedQueue& queue, double now);
    void RunBatch(std::vector<Framed>& list, bool sameFrameToo);

    const FrameClock& clock_;
    std::vector<Framed> nextFrame_;
    std::vector<Framed> physics_;
    std::vector<Framed> endOfFrame_;
    std::vector<Framed> joinsOfStopped_;
    std::vector<Conditional> conditions_;
    // The conditions being tested this frame; kept between frames, so that a long wait, tested again
    // every frame, does not grow a new list each time.
    std::vector<Conditional> testedConditions_;
    TimedQueue scaled_;
    TimedQueue realtime_;
    uint64_t timedCount_ = 0;
};

}  // namespace Engine

namespace Engine {

template <class Wait>
void Routine::Awaiter<Wait>::await_suspend(Handle h) {
    RoutineState* s = h.promise().state;
    s->scheduler->Suspend(*s, std::move(wait));
}

}  // namespace Engine
