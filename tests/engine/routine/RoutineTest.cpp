/*
 * Drives coroutines owned by a component, frame by frame on a headless clock, and checks when each
 * kind of wait resumes. The routines write to a shared journal, so the order of its entries shows
 * the order of resumption. StartRoutine runs a routine up to its first wait, and each engine step
 * then resumes those whose wait is over. The later tests cover how routines end: by handle, with
 * their owner, after a nested routine, or by an exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessEngine.h"
#include "support/Quiet.h"
#include "engine/core/AsyncOperation.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"

namespace {

using Engine::Routine;
using Engine::RoutineHandle;
using Journal = std::vector<std::string>;

struct Host : Engine::Component {};

struct RoutineTest : ::testing::Test {
    // Declared first: components write to it until the engine is gone.
    Journal journal;
    // A quarter second is exact in binary, so four frames add up to exactly one second and the
    // waits below end on a known frame.
    Engine::HeadlessEngine engine{0.25f, EngineTest::Quiet()};
    Engine::World& world = engine.GetWorld();
    Host& host = world.CreateObject("host").AddComponent<Host>();
    Engine::FrameClock& clock = engine.GetRuntime().GetClock();
};

// Writes one entry per frame, the first at once and "done" one frame after the last step, so n
// steps take n frames to finish. The journal is held by reference and must outlive the routine.
Routine Steps(Journal& j, int n) {
    for (int i = 0; i < n; ++i) {
        j.push_back("step" + std::to_string(i));
        co_await Engine::NextFrame{};
    }
    j.push_back("done");
}

TEST_F(RoutineTest, FirstStretchRunsBeforeStartReturns) {
    auto h = host.StartRoutine(Steps(journal, 2));
    EXPECT_EQ(journal, (Journal{"step0"}));
    EXPECT_TRUE(h.IsRunning());
    engine.Step();
    EXPECT_EQ(journal, (Journal{"step0", "step1"}));
    engine.Step();
    EXPECT_EQ(journal.back(), "done");
    EXPECT_FALSE(h.IsRunning());
}

Routine WaitScaled(Journal& j, float s) {
    co_await Engine::WaitForSeconds{s};
    j.push_back("scaled");
}
Routine WaitReal(Journal& j, float s) {
    co_await Engine::WaitForSecondsRealtime{s};
    j.push_back("real");
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroWhileRealTimeWaitsFinish) {
    host.StartRoutine(WaitScaled(journal, 1.0f));
    host.StartRoutine(WaitReal(journal, 1.0f));
    engine.Step(3);  // 0.75 s
    EXPECT_TRUE(journal.empty());
    clock.SetTimeScale(0);
    // Real time reaches 1.25 s and passes the one second asked for, while scaled time stays at
    // 0.75 s.
    engine.Step(2);
    EXPECT_EQ(journal, (Journal{"real"}));
    engine.Step(20);
    EXPECT_EQ(journal, (Journal{"real"}));
    clock.SetTimeScale(1);
    // One more frame of 0.25 s brings the scaled wait from 0.75 s to exactly 1 s.
    engine.Step();
    EXPECT_EQ(journal, (Journal{"real", "scaled"}));
}

// The name is taken by value because the routine outlives the call that started it; the copy lives
// in the coroutine's own frame.
Routine Named(Journal& j, std::string name) {
    co_await Engine::WaitForSeconds{0.5f};
    j.push_back(std::move(name));
}

TEST_F(RoutineTest, EqualWaitsResumeInTheOrderTheyBegan) {
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"}) host.StartRoutine(Named(journal, name));
    engine.Step(3);
    EXPECT_EQ(journal, (Journal{"a", "b", "c", "d", "e", "f", "g", "h"}));
}

Routine CountPhysics(int& steps) {
    for (;;) {
        co_await Engine::WaitForPhysicsStep{};
        ++steps;
    }
}

TEST_F(RoutineTest, PhysicsWaitsFollowTheFixedStepAndPauseWithTime) {
    struct Physics : Engine::Component {
        int steps = 0;
        void OnPhysicsStep() override { ++steps; }
    };
    auto& physics = world.CreateObject("p").AddComponent<Physics>();
    int routineSteps = 0;
    host.StartRoutine(CountPhysics(routineSteps));
    engine.Step(1, 0.05f);  // the component starts this frame: its first steps come next frame
    engine.Step(2, 0.05f);
    // 0.15 / 0.02 is 7.5, so seven whole steps have run. Two of them fell in the first frame,
    // before the component had started, which leaves it 5.
    EXPECT_EQ(routineSteps, 7);  // 0.15 s of 0.02 s steps
    EXPECT_EQ(physics.steps, 5);
    clock.SetTimeScale(0);
    engine.Step(10);
    EXPECT_EQ(routineSteps, 7);
    EXPECT_EQ(physics.steps, 5);
}

Routine EndOfFrame(Journal& j) {
    co_await Engine::WaitForEndOfFrame{};
    j.push_back("end");
}

TEST_F(RoutineTest, EndOfFrameWaitRunsAfterTheFrameCallbacks) {
    struct Late : Engine::Component {
        Journal* j = nullptr;
        void OnAfterFrame() override { j->push_back("after"); }
    };
    world.CreateObject("late").AddComponent<Late>().j = &journal;
    engine.Step();  // starts Late
    // Drops anything written during the starting frame, so the comparison covers a single frame.
    journal.clear();
    host.StartRoutine(EndOfFrame(journal));
    engine.Step();
    EXPECT_EQ(journal, (Journal{"after", "end"}));
}

// The flag is a reference to the test's own variable, so a change made between frames is seen at
// the next check. The operation is shared, so the routine keeps it alive while it waits.
Routine Until(Journal& j, bool& flag, std::shared_ptr<Engine::AsyncOperation> op) {
    co_await Engine::WaitUntil{[&flag] { return flag; }};
    j.push_back("flag");
    co_await op;
    j.push_back("op");
}

TEST_F(RoutineTest, ConditionsAndOperationsArePolledEachFrame) {
    bool flag = false;
    auto op = std::make_shared<Engine::AsyncOperation>();
    host.StartRoutine(Until(journal, flag, op));
    engine.Step(3);
    EXPECT_TRUE(journal.empty());
    flag = true;
    engine.Step();
    EXPECT_EQ(journal, (Journal{"flag"}));
    // Finishing does not resume the routine by itself here; the entry is expected after the next
    // step.
    op->Finish();
    engine.Step();
    EXPECT_EQ(journal, (Journal{"flag", "op"}));
}

TEST_F(RoutineTest, StopsByHandleAndWithItsOwner) {
    auto a = host.StartRoutine(Steps(journal, 100));
    host.StopRoutine(a);
    EXPECT_FALSE(a.IsRunning());
    engine.Step(3);
    // "step0" was written inside StartRoutine, before the stop, and nothing may follow it.
    EXPECT_EQ(journal, (Journal{"step0"}));

    journal.clear();
    auto b = host.StartRoutine(Steps(journal, 100));
    host.SetEnabled(false);
    EXPECT_FALSE(b.IsRunning());
    // Enabling the component again must not revive a routine that ended when it was disabled.
    host.SetEnabled(true);
    engine.Step(3);
    EXPECT_EQ(journal, (Journal{"step0"}));

    journal.clear();
    auto c = host.StartRoutine(Steps(journal, 100));
    world.Destroy(host.GetSceneObject());
    engine.Step();
    EXPECT_FALSE(c.IsRunning());
    // Counted after the frame that carries out the destruction, so the test doesn't depend on
    // whether that frame still wrote an entry. From here on `host` must not be used.
    const size_t seen = journal.size();
    engine.Step(3);
    EXPECT_EQ(journal.size(), seen);
}

TEST_F(RoutineTest, InactiveComponentStartsNothing) {
    host.SetEnabled(false);
    auto h = host.StartRoutine(Steps(journal, 1));
    // The handle is empty, not merely finished, and the body never ran even to its first wait.
    EXPECT_FALSE(h);
    EXPECT_TRUE(journal.empty());
}

Routine Parent(Journal& j, RoutineHandle* other) {
    j.push_back("parent:start");
    // The nested routine starts at once, within the parent's own stretch, and the parent goes on
    // in the same frame in which the child ends.
    co_await Steps(j, 2);
    j.push_back("parent:after-child");
    if (other) co_await *other;
    j.push_back("parent:end");
}

TEST_F(RoutineTest, AwaitsNestedRoutinesAndHandles) {
    auto h = host.StartRoutine(Parent(journal, nullptr));
    EXPECT_EQ(journal, (Journal{"parent:start", "step0"}));
    engine.Step(2);
    EXPECT_EQ(journal, (Journal{"parent:start", "step0", "step1", "done", "parent:after-child", "parent:end"}));
    EXPECT_FALSE(h.IsRunning());

    journal.clear();
    // A separate journal keeps the awaited routine's entry out of the parent's, whose last entry
    // is what gets checked.
    Journal other;
    RoutineHandle waitFor = host.StartRoutine(WaitScaled(other, 1.0f));
    host.StartRoutine(Parent(journal, &waitFor));
    engine.Step(2);  // child done, now waiting for the scaled wait
    EXPECT_EQ(journal.back(), "parent:after-child");
    // Frames three and four complete the one-second wait, and the parent waiting on the handle
    // must finish in that same frame.
    engine.Step(2);
    EXPECT_EQ(other, (Journal{"scaled"}));
    EXPECT_EQ(journal.back(), "parent:end");
}

Routine Throws() {
    // Waiting first makes the exception arise inside the engine's step and not inside
    // StartRoutine.
    co_await Engine::NextFrame{};
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    auto h = host.StartRoutine(Throws());
    auto other = host.StartRoutine(Steps(journal, 5));
    // Both routines are due in this frame, so the throw must neither leave Step nor keep the other
    // from going on.
    engine.Step();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(other.IsRunning());
}

}  // namespace
