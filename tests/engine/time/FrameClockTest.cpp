/*
 * Steps a headless engine by frames of known length and checks what the clocks say, so the
 * expected times are plain sums. Each test that uses the static Time calls builds its engine
 * first. Scaled time follows the time scale and decides how many physics steps run; unscaled and
 * real time ignore it. The last test checks dates alone and needs no engine.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessEngine.h"
#include "support/Quiet.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace {

TEST(FrameClockTest, ScaledUnscaledAndRealTimeAdvanceAsSpecifiedByTheScale) {
    Engine::HeadlessEngine engine(0.5f, EngineTest::Quiet());
    engine.Step(2);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeSinceStart(), 1.0);
    Engine::Time::SetTimeScale(0.5f);
    // Two frames of 0.5 s at half scale add 2 x 0.25 = 0.5 s to the scaled time, but a full second
    // to the unscaled and real time.
    engine.Step(2);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeSinceStart(), 1.5);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), 0.5f);
    EXPECT_DOUBLE_EQ(Engine::Time::UnscaledTime(), 2.0);
    EXPECT_DOUBLE_EQ(Engine::Time::RealtimeSinceStartup(), 2.0);
    Engine::Time::SetTimeScale(0);
    engine.Step(3);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeSinceStart(), 1.5);
    EXPECT_DOUBLE_EQ(Engine::Time::RealtimeSinceStartup(), 3.5);
    // Frames count even at scale zero: 2 + 2 + 3.
    EXPECT_EQ(Engine::Time::FrameCount(), 7u);
}

TEST(FrameClockTest, NoPhysicsStepAtTimeScaleZeroAndALongFrameIsCapped) {
    struct Physics : Engine::Component {
        int steps = 0;
        float seenDelta = 0;
        void OnPhysicsStep() override {
            ++steps;
            seenDelta = Engine::Time::DeltaTime();
        }
    };
    Engine::HeadlessEngine engine(0.1f, EngineTest::Quiet());
    auto& p = engine.GetWorld().CreateObject("p").AddComponent<Physics>();
    engine.Step();  // starts it
    // Counted after the first frame, so the steps of the starting frame stay out: 0.1 s / 0.02 s =
    // 5.
    const int before = p.steps;
    engine.Step(1);
    EXPECT_EQ(p.steps - before, 5);
    EXPECT_FLOAT_EQ(p.seenDelta, 0.02f);  // the fixed step inside physics
    Engine::Time::SetTimeScale(0);
    engine.Step(10);
    EXPECT_EQ(p.steps - before, 5);
    Engine::Time::SetTimeScale(1);
    const int beforeLong = p.steps;
    engine.Step(1, 5.0f);  // a stall: physics catches up on a third of a second at most
    // A third of a second holds 16 whole steps of 0.02 s (0.32 s); the upper bound leaves room for
    // one more.
    EXPECT_LE(p.steps - beforeLong, 17);
    EXPECT_GE(p.steps - beforeLong, 16);
}

TEST(FrameClockTest, WallClockKindsDifferByTheLocalOffsetOnly) {
    Engine::HeadlessEngine engine;
    const auto utc = Engine::Time::UtcNow();
    const auto local = Engine::Time::LocalNow();
    EXPECT_EQ(utc.kind, Engine::DateTimeKind::Utc);
    EXPECT_EQ(local.kind, Engine::DateTimeKind::Local);
    // Local offsets reach 14 hours at most, so 15 also covers the moment between the two readings.
    EXPECT_LT(std::llabs(local.ticks - utc.ticks), 15LL * 3600 * Engine::DateTime::kTicksPerSecond);
    // A test can pin the wall clock; it then moves with the stepped frames only.
    const auto start = Engine::DateTime::FromFields({2026, 1, 2, 3, 4, 5, 0}, Engine::DateTimeKind::Utc);
    engine.Platform().SetWallClock(start);
    engine.Step(3, 0.5f);
    // Three frames of 0.5 s are 1.5 s, written as 15 tenths to stay in whole ticks.
    EXPECT_EQ(Engine::Time::UtcNow().ticks - start.ticks, 15 * Engine::DateTime::kTicksPerSecond / 10);
}

TEST(DateTimeTest, FieldsAndStoredFormRoundTrip) {
    using Engine::DateTime;
    const DateTime t = DateTime::FromFields({2026, 12, 26, 5, 43, 7, 250}, Engine::DateTimeKind::Local);
    const auto f = t.Split();
    EXPECT_EQ((std::array<int, 7>{f.year, f.month, f.day, f.hour, f.minute, f.second, f.millisecond}),
              (std::array<int, 7>{2026, 12, 26, 5, 43, 7, 250}));
    EXPECT_EQ(DateTime::FromBinary(t.ToBinary()), t);
    EXPECT_EQ(DateTime::FromFields({1970, 1, 1, 0, 0, 0, 0}, Engine::DateTimeKind::Utc).ticks, DateTime::kUnixEpochTicks);
    EXPECT_EQ(DateTime::FromFields({1, 1, 1, 0, 0, 0, 0}, Engine::DateTimeKind::Utc).ticks, 0);
}

}  // namespace
