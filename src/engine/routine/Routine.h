#pragma once
// Routines: frame-driven C++20 coroutines started on a component.
//
//   Engine::Routine Fade(float seconds) {
//       co_await Engine::WaitForSeconds{seconds};
//       co_await Other();                 // runs Other on the same component and waits for it
//   }
//   handle = component.StartRoutine(Fade(1.0f));
//
// A routine runs synchronously up to its first wait. It stops with its owner's disable or destroy,
// or through StopRoutine.

#include <coroutine>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/routine/Completion.h"

namespace Engine {

class Component;
class AsyncOperation;
class RoutineScheduler;

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    std::coroutine_handle<> frame;
    Component* owner = nullptr;
    RoutineScheduler* scheduler = nullptr;
    int32_t ownerSlot = -1;   // position in the owner's routine list
    bool running = false;     // inside resume
    bool finished = false;
    bool stopped = false;     // ended by a stop rather than by returning
    std::vector<std::shared_ptr<RoutineState>> waiters;  // routines awaiting this one
};

using RoutineList = std::vector<std::shared_ptr<RoutineState>>;

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const { return state_ && !state_->finished; }
    explicit operator bool() const { return state_ != nullptr; }
    const std::shared_ptr<RoutineState>& State() const { return state_; }
    bool operator==(const RoutineHandle&) const = default;

private:
    std::shared_ptr<RoutineState> state_;
};

// Waits. Time waits and frame waits resume no earlier than the next frame.
struct NextFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitForPhysicsStep {};
struct WaitForEndOfFrame {};
struct WaitUntil {
    Completion<bool()> condition;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Suspends the coroutine and hands its state to the scheduler for the given wait.
    template <class Wait>
    struct Awaiter {
        Wait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h);
        void await_resume() const noexcept {}
    };
    struct JoinAwaiter {
        std::shared_ptr<RoutineState> child;
        bool await_ready() const noexcept { return !child || child->finished; }
        void await_suspend(Handle h);
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Awaiter<NextFrame> await_transform(NextFrame w) { return {w}; }
        Awaiter<WaitForSeconds> await_transform(WaitForSeconds w) { return {w}; }
        Awaiter<WaitForSecondsRealtime> await_transform(WaitForSecondsRealtime w) { return {w}; }
        Awaiter<WaitForPhysicsStep> await_transform(WaitForPhysicsStep w) { return {w}; }
        Awaiter<WaitForEndOfFrame> await_transform(WaitForEndOfFrame w) { return {w}; }
        Awaiter<WaitUntil> await_transform(WaitUntil w) { return {std::move(w)}; }
        template <class Op, class = std::enable_if_t<std::is_base_of_v<AsyncOperation, Op>>>
        Awaiter<WaitUntil> await_transform(std::shared_ptr<Op> op) {
            return {WaitUntil{[op = std::shared_ptr<AsyncOperation>(std::move(op))] { return !op || IsDone(*op); }}};
        }
        JoinAwaiter await_transform(RoutineHandle h) { return {h.State()}; }
        // A nested routine runs on the same owner; the caller resumes when it ends.
        JoinAwaiter await_transform(Routine child);

    private:
        static bool IsDone(const AsyncOperation& op);
    };

    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    // Hands the coroutine frame to the caller (the scheduler).
    Handle Release() { return std::exchange(h_, {}); }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

}  // namespace Engine

#include "engine/routine/RoutineScheduler.h"
