/*
 * Runs coroutines in step with the frame. Starting one links it to its owner and runs it to its
 * first wait, whose awaiter files it here under what it waits for; the frame phases later take it
 * out and resume it. Each entry carries the frame its wait began in, which lets a phase hold it
 * back until a later frame. Ending a routine destroys its coroutine frame but leaves any filed
 * entry behind, so each phase skips entries whose state is finished.
 */
#include "engine/routine/RoutineScheduler.h"

#include <exception>

#include "engine/core/AsyncOperation.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/time/FrameClock.h"

namespace Engine {

// After this returns the coroutine stands at its final suspend, so Resume sees it as done and
// finishes it; routines awaiting it go on as after a normal return.
void Routine::promise_type::unhandled_exception() {
    // An exception ends the routine; it never crosses into the frame loop.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Write(LogType::Exception, "routine ended by an unknown exception");
    }
}

bool Routine::promise_type::IsDone(const AsyncOperation& op) {
    return op.IsDone();
}

Routine::JoinAwaiter Routine::promise_type::await_transform(Routine child) {
    // The child runs to its first wait right here. If it has already ended, or was refused and the
    // state is null, the awaiter is ready and the parent goes on without suspending.
    return {state->scheduler->StartChild(*state, std::move(child))};
}

void Routine::JoinAwaiter::await_suspend(Handle h) {
    RoutineState* s = h.promise().state;
    s->scheduler->Join(*s, child);
}

RoutineScheduler::~RoutineScheduler() {
    // Frames still suspended are destroyed with their states; nothing resumes them any more.
    auto destroyAll = [](auto& list) {
        for (auto& e : list)
            if (e.state && !e.state->finished && e.state->frame) {
                e.state->finished = true;
                e.state->frame.destroy();
            }
    };
    destroyAll(nextFrame_);
    destroyAll(physics_);
    destroyAll(endOfFrame_);
    destroyAll(conditions_);
    for (auto* q : {&scaled_, &realtime_})
        while (!q->empty()) {
            // Copied before the pop, which would otherwise take the state away with its entry.
            auto s = q->top().state;
            q->pop();
            if (!s->finished && s->frame) {
                s->finished = true;
                s->frame.destroy();
            }
        }
}

std::shared_ptr<RoutineState> RoutineScheduler::Shared(RoutineState& s) const {
    return s.shared_from_this();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    // From here the frame belongs to the scheduler, so the refusal below must destroy it by hand.
    auto frame = routine.Release();
    if (!frame) return {};
    if (!owner.IsActiveAndEnabled()) {
        frame.destroy();
        Log::Error("Routine not started: its component is not active and enabled");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->frame = frame;
    state->owner = &owner;
    state->scheduler = this;
    // All links must stand before the first Resume: the body may wait, start a child or stop
    // itself at once, and each of these reads them.
    frame.promise().state = state.get();
    state->ownerSlot = static_cast<int32_t>(owner.routines_.size());
    owner.routines_.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

std::shared_ptr<RoutineState> RoutineScheduler::StartChild(RoutineState& parent, Routine child) {
    return Start(*parent.owner, std::move(child)).State();
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    if (s->finished) return;
    s->running = true;
    s->frame.resume();
    s->running = false;
    // A stop made while the body ran only set the flag; the frame can be destroyed now that it is
    // suspended.
    if (s->frame.done() || s->stopped) Finish(s);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& s) {
    if (s->finished) return;
    // Set before the frame is destroyed, because destructors of its locals may call back into Stop
    // or Finish, which then return at once.
    s->finished = true;
    s->frame.destroy();
    s->frame = {};
    Unlink(*s);
    auto waiters = std::move(s->waiters);
    for (auto& w : waiters) {
        if (s->stopped) {
            // A stopped routine may end inside a disable or destroy; its callers go on at the next frame.
            joinsOfStopped_.push_back({clock_.FrameCount(), w});
        } else {
            Resume(w);
        }
    }
}

void RoutineScheduler::Unlink(RoutineState& s) {
    if (!s.owner || s.ownerSlot < 0) return;
    auto& list = s.owner->routines_;
    const auto slot = static_cast<size_t>(s.ownerSlot);
    // The last entry fills the gap, so removal needs no search or shifting: taking slot 1 from A,
    // B, C, D leaves A, D, C, with D's slot now 1.
    if (slot + 1 != list.size()) {
        list[slot] = std::move(list.back());
        list[slot]->ownerSlot = static_cast<int32_t>(slot);
    }
    list.pop_back();
    s.ownerSlot = -1;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->finished) return;
    state->stopped = true;
    // A routine that stops itself (directly or through its owner) ends when it next suspends.
    if (!state->running) Finish(state);
}

void RoutineScheduler::StopAll(Component& owner) {
    auto routines = owner.routines_;  // stopping edits the list
    for (auto& s : routines) Stop(s);
}

void RoutineScheduler::Suspend(RoutineState& s, NextFrame) {
    nextFrame_.push_back({clock_.FrameCount(), Shared(s)});
}

void RoutineScheduler::Suspend(RoutineState& s, WaitForSeconds w) {
    // A wait of 0 seconds is due at once, but the stored frame number still holds it until the
    // next frame.
    scaled_.push({clock_.Time() + w.seconds, timedCount_++, clock_.FrameCount(), Shared(s)});
}

void RoutineScheduler::Suspend(RoutineState& s, WaitForSecondsRealtime w) {
    realtime_.push(
        {clock_.RealtimeSinceStartup() + w.seconds, timedCount_++, clock_.FrameCount(), Shared(s)});
}

void RoutineScheduler::Suspend(RoutineState& s, WaitForPhysicsStep) {
    physics_.push_back({clock_.FrameCount(), Shared(s)});
}

void RoutineScheduler::Suspend(RoutineState& s, WaitForEndOfFrame) {
    endOfFrame_.push_back({clock_.FrameCount(), Shared(s)});
}

void RoutineScheduler::Suspend(RoutineState& s, WaitUntil w) {
    conditions_.push_back({clock_.FrameCount(), Shared(s), std::move(w.condition)});
}

void RoutineScheduler::Join(RoutineState& parent, const std::shared_ptr<RoutineState>& child) {
    child->waiters.push_back(Shared(parent));
}

void RoutineScheduler::RunBatch(std::vector<Framed>& list, bool sameFrameToo) {
    if (list.empty()) return;
    std::vector<Framed> batch;
    // Resumed routines may wait for the same phase again; those entries go to the emptied list, so
    // they neither disturb this loop nor run twice in one call.
    batch.swap(list);
    const uint64_t now = clock_.FrameCount();
    for (auto& e : batch) {
        if (e.state->finished) continue;
        // Without sameFrameToo, a wait begun in frame 10 is kept through frame 10 and resumed in
        // frame 11.
        if (!sameFrameToo && e.frame >= now) {
            list.push_back(std::move(e));
            continue;
        }
        Resume(e.state);
    }
}

void RoutineScheduler::RunTimed(TimedQueue& queue, double now) {
    const uint64_t frame = clock_.FrameCount();
    std::vector<Timed> tooEarly;  // due, but began waiting in this very frame
    while (!queue.empty() && queue.top().wake <= now) {
        Timed t = queue.top();
        queue.pop();
        if (t.state->finished) continue;
        if (t.frame >= frame) {
            // Set aside until the loop ends; pushed back now, it would come straight to the top
            // again and the loop would not finish.
            tooEarly.push_back(std::move(t));
            continue;
        }
        Resume(t.state);
    }
    for (auto& t : tooEarly) queue.push(std::move(t));
}

void RoutineScheduler::RunPhysicsStep() {
    // Waits from the same frame count too, so a routine that waits again during one step resumes
    // at the next, even if both fall in one frame.
    RunBatch(physics_, true);
}

void RoutineScheduler::RunFrameWaits() {
    RunBatch(joinsOfStopped_, true);
    RunBatch(nextFrame_, false);
    RunTimed(scaled_, clock_.Time());
    RunTimed(realtime_, clock_.RealtimeSinceStartup());
    if (!conditions_.empty()) {
        // Routines resumed below may begin new condition waits; the swap sends those to the other
        // list while this one is walked.
        testedConditions_.swap(conditions_);
        const uint64_t now = clock_.FrameCount();
        for (auto& c : testedConditions_) {
            if (c.state->finished) continue;
            // The frame is compared first, so a condition is not called in the frame its wait
            // began.
            if (c.frame >= now || !c.condition()) {
                conditions_.push_back(std::move(c));
                continue;
            }
            Resume(c.state);
        }
        testedConditions_.clear();
    }
}

void RoutineScheduler::RunEndOfFrame() {
    RunBatch(endOfFrame_, true);
}

size_t RoutineScheduler::WaitingCount() const {
    // Entries of stopped routines count until their phase drops them; a routine awaiting a running
    // child is held by that child and is not counted.
    return nextFrame_.size() + physics_.size() + endOfFrame_.size() + conditions_.size() + scaled_.size() +
           realtime_.size() + joinsOfStopped_.size();
}

}  // namespace Engine
