/*
 * Steps a headless engine with chosen frame times and checks how the TimerService fires timers,
 * delayed calls and delayed destructions. The fixture builds the engine first and then uses the
 * one shared service, so timers advance as the engine steps. Derived fixtures only change the
 * frame length, to make the sums of frames fall around the delays under test. Pausing sets both
 * the service's static flag and the engine's time scale, and the destructor clears the flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/tasks/TimerService.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/time/Time.h"
#include "support/Quiet.h"

namespace {

using Zeph::Timer;
using Zeph::TimerService;

struct TimerTest : ::testing::Test {
    explicit TimerTest(float frameTime = 0.5f) : engine(frameTime, EngineTest::Quiet()) {}
    // The flag is static and outlives the fixture, so a test that ends while paused would
    // otherwise pass the pause on to the next one.
    ~TimerTest() override { TimerService::IsPause = false; }

    Engine::HeadlessEngine engine;
    TimerService& service = TimerService::Instance();
};

TEST_F(TimerTest, AOneShotTimerCountsDownInWholeSecondsAndStopsAtTheFirstFrameAtItsEnd) {
    // Moving game time away from zero shows that the countdown is measured from Run and not from
    // the engine's start.
    engine.Step(20);  // game time 10
    int fired = 0;
    std::shared_ptr<Timer> timer = service.GenerateTimer(2.0f);
    timer->tick.push_back([&] { ++fired; });
    EXPECT_EQ(timer->RemainingTime(), 2);  // not running: the period
    timer->Run();

    engine.Step();  // 10.5
    // Both readings round up: 0.5 s elapsed reads as 1 and the 1.5 s left as 2. At 11.5 the 1.5 s
    // elapsed reads as 2 and the 0.5 s left as 1.
    EXPECT_EQ(timer->RemainingTime(), 2);
    EXPECT_EQ(timer->CurrentTime(), 1);
    engine.Step(2);  // 11.5
    EXPECT_EQ(timer->RemainingTime(), 1);
    EXPECT_EQ(timer->CurrentTime(), 2);
    EXPECT_EQ(fired, 0);
    engine.Step();  // 12
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer->b_Tricking);
    EXPECT_EQ(timer->RemainingTime(), 2);
    engine.Step(10);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, ALoopingTimerCatchesUpOnALongFrameOnePeriodPerFrame) {
    int fired = 0;
    service.RunLoop(1.0f, [&] { ++fired; });
    // This frame spans three whole periods but fires once. The next lasts only 0.01 s and fires
    // again, so the backlog is paid one call per frame.
    engine.Step(1, 3.5f);
    EXPECT_EQ(fired, 1);
    engine.Step(1, 0.01f);
    EXPECT_EQ(fired, 2);
    engine.Step();
    EXPECT_EQ(fired, 3);
    engine.Step(10);
    EXPECT_EQ(fired, 3);
}

TEST_F(TimerTest, ATimerThatRemovesItselfFromItsCallbackIsGoneAndTheRestTickOn) {
    int selfFired = 0, otherFired = 0;
    // Captured by reference because RunLoop returns the timer after the lambda is made; the
    // callback first runs in a later step, when self is set.
    std::shared_ptr<Timer> self = service.RunLoop(0.5f, [&] {
        ++selfFired;
        service.RemoveTimer(self);
    });
    service.RunLoop(0.5f, [&] { ++otherFired; });
    // Null and a timer the service never held are both accepted and leave the two running timers
    // in place.
    service.RemoveTimer(nullptr);
    service.RemoveTimer(std::make_shared<Timer>(1.0f));
    engine.Step(5);
    EXPECT_EQ(selfFired, 1);
    EXPECT_FALSE(self->b_Tricking);
    // Two were added and one left, so the shared list has to be empty when the test starts.
    EXPECT_EQ(service.Timers.size(), 1u);
    EXPECT_EQ(otherFired, 4);  // not ticked in the frame its neighbour left
}

// Counts the physics steps of the world.
struct StepCounter : Engine::Component {
    void OnPhysicsStep() override { ++steps; }
    int steps = 0;
};

struct DelayCase {
    float time;
    int steps;
};

struct RunDedayTest : TimerTest, ::testing::WithParamInterface<DelayCase> {
    RunDedayTest() : TimerTest(0.02f) {}
};

TEST_P(RunDedayTest, CallsAfterTheFewestPhysicsStepsWhoseTotalPassesTheTime) {
    auto& counter = engine.GetWorld().CreateObject("counter").AddComponent<StepCounter>();
    engine.Step(2);
    const int begin = counter.steps;
    // Stays empty if the call never comes, so a missing call can't pass as a count of zero steps.
    std::optional<int> calledAfter;
    int calls = 0;
    service.RunDeday(GetParam().time, [&] {
        calledAfter = counter.steps - begin;
        ++calls;
    });
    engine.Step(10);
    EXPECT_EQ(calledAfter, GetParam().steps);
    EXPECT_EQ(calls, 1);
}

// The total has to exceed the time, not just reach it. With steps of 0.02 s, one step passes 0,
// two (0.04) pass 0.02, and three (0.06) pass 0.05.
INSTANTIATE_TEST_SUITE_P(Steps, RunDedayTest,
                         ::testing::Values(DelayCase{0.0f, 1}, DelayCase{0.02f, 2}, DelayCase{0.05f, 3}));

struct GamePauseTest : TimerTest {
    GamePauseTest() : TimerTest(0.1f) {}
};

// While paused the timers and delayed calls wait, and so does an object destroyed in game time before
// the pause; one destroyed during the pause goes after its delay in real time.
TEST_F(GamePauseTest, PauseFreezesTimersAndDelayedCallsButNotDestructionsAskedForMeanwhile) {
    Engine::World& world = engine.GetWorld();
    int ticks = 0, delayed = 0;
    service.RunLoop(0.25f, [&] { ++ticks; });
    service.RunDeday(0.5f, [&] { ++delayed; });
    Engine::Ref<Engine::SceneObject> gameTimed = &world.CreateObject("game-timed");
    service.DestroyGo(*gameTimed, 0.3f);
    // A single frame of 0.1 s leaves the 0.25 s loop, the 0.3 s destruction and the 0.5 s call all
    // pending when the pause begins.
    engine.Step();

    service.GamePause(true);
    EXPECT_TRUE(TimerService::IsPause);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    const int ticksAtPause = ticks;
    Engine::Ref<Engine::SceneObject> realTimed = &world.CreateObject("real-timed");
    service.DestroyGo(*realTimed, 0.5f);
    // Four paused frames make 0.4 s of real time, short of the 0.5 s delay; two more make 0.6 s
    // and pass it.
    engine.Step(4);
    EXPECT_TRUE(realTimed);
    engine.Step(2);
    EXPECT_FALSE(realTimed);
    // Two more seconds of real time, longer than any delay still waiting, must not move what runs
    // on game time.
    engine.Step(20);
    EXPECT_EQ(ticks, ticksAtPause);
    EXPECT_EQ(delayed, 0);
    EXPECT_TRUE(gameTimed);

    service.GamePause(false);
    EXPECT_FALSE(TimerService::IsPause);
    engine.Step(10);
    EXPECT_GT(ticks, ticksAtPause);
    EXPECT_EQ(delayed, 1);
    EXPECT_FALSE(gameTimed);
}

TEST(SecondsChangeIntoTest, FormatsDaysHoursMinutesAndSeconds) {
    // Hours appear once there is a whole one: 3725 is 3600 + 2 x 60 + 5, hence 01:02:05. 90061 is
    // 86400 + 3600 + 60 + 1, and its day count is not padded. Negative input reads as zero.
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"},        {9, "00:09"},       {59, "00:59"},         {61, "01:01"},
        {600, "10:00"},      {3600, "01:00:00"}, {3725, "01:02:05"},    {36000, "10:00:00"},
        {86399, "23:59:59"}, {86400, "1:00:00"}, {90061, "1:01:01:01"}, {-5, "00:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimerService::SecondsChangeInto(seconds), text) << seconds;
}

}  // namespace
