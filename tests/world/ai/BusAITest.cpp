// The bus: in to its stop, a short stand, and away, carrying the story on to its next task.

#include "world/ai/AIFixture.h"
#include "world/ai/BusAIPolicy.h"
#include "world/characters/Bus.h"

namespace AITest {
namespace {

// Drives a bus through its whole visit and checks state, distance and time at each stage: drive
// in, stand, leave, accept the task. Each test adds the task, marks the map valid, creates the bus
// and only then attaches the policy that makes it think. Progress is measured by stepping the
// engine, where 60 steps count as one second, and task acceptance is counted from the log.
class BusAITest : public AIFixture {
protected:
    // The bus starts at x = 60 and is stepped once before it is returned. The result is null if
    // the operation made something other than a bus, so callers assert it.
    Bus* CreateBus(int32_t taskId) {
        auto op = Op(ECharacterOperation::创建角色, 1501);
        op->taskId = taskId;
        op->allowInteractive = false;
        op->initPosition = SVector3(60, 0, 0);
        op->isRestoreSave = true;
        auto* bus = dynamic_cast<Bus*>(op->Create());
        engine->Step();
        return bus;
    }
    int Accepted() const { return CountContaining("接受任务 : 任务200004"); }
};

TEST_F(BusAITest, TheBusDrivesInStandsAndLeavesAcceptingItsTaskOnce) {
    AddTask(200004);
    MapMgr::MapIsValid = true;
    Bus* bus = CreateBus(200004);
    ASSERT_NE(bus, nullptr);
    auto& policy = Think<BusAIPolicy>(*bus);
    EXPECT_EQ(policy.bus, bus);

    const auto in = [&] { return bus->aiState == EAIState::移动; };
    EXPECT_NEAR(SecondsUntil(in, 2), 0.5f, 0.02f) << "the first think sends it in";
    EXPECT_FLOAT_EQ(policy.timeInterval, 30);
    EXPECT_EQ(bus->curMotion, static_cast<EMotion>(1));
    const float start = bus->GetTransform().Position().x;
    engine->Step(60);
    EXPECT_NEAR(start - bus->GetTransform().Position().x, 8, 0.2f) << "8 units a second towards the stop";
    EXPECT_NEAR(SecondsUntil([&] { return bus->aiState == EAIState::停留; }, 3), 1.5f, 0.05f);
    EXPECT_EQ(bus->curMotion, EMotion::None);
    const float stop = bus->GetTransform().Position().x;
    // One second measured above and about 1.5 s more at 8 units a second give 2.5 * 8 = 20.
    EXPECT_NEAR(start - stop, 20, 0.3f);

    EXPECT_NEAR(SecondsUntil(in, 3), 1.5f, 0.05f) << "it stands 1.5 s";
    EXPECT_FLOAT_EQ(bus->GetTransform().Position().x, stop);
    engine->Step(60);
    EXPECT_NEAR(stop - bus->GetTransform().Position().x, 5, 0.2f) << "and leaves at 5";
    // 60 + 55 steps are about 1.92 s after leaving, and the next 10 make about 2.08 s, so the two
    // counts bracket the 2 s mark.
    engine->Step(55);
    EXPECT_EQ(Accepted(), 0) << "not yet 2 s after leaving";
    engine->Step(10);
    EXPECT_EQ(Accepted(), 1);
    engine->Step(600);
    EXPECT_EQ(Accepted(), 1) << "once";
    EXPECT_EQ(bus->aiState, EAIState::移动) << "it keeps driving away";
}

TEST_F(BusAITest, ABusWithoutTaskAcceptsNothingAndARunningOneStays) {
    AddTask(200004);
    MapMgr::MapIsValid = true;
    Bus* bus = CreateBus(0);
    ASSERT_NE(bus, nullptr);
    Think<BusAIPolicy>(*bus);
    engine->Step(60 * 8);
    EXPECT_EQ(bus->aiState, EAIState::移动);
    // From 60 the bus stops near 40 and must then get below 30. It leaves after about 4.5 s, so
    // the remaining 3.5 s at 5 units a second take it to about 22.5.
    EXPECT_LT(bus->GetTransform().Position().x, 60 - 20 - 10);
    EXPECT_EQ(Accepted(), 0);
    EXPECT_TRUE(tracker->tasks.empty());
    // The story makes one bus at a time.
    engine->GetWorld().DestroyImmediate(bus->GetSceneObject());

    struct Case {
        bool running, mapValid;
    };
    // Each case breaks one condition: the first bus is already running on a valid map, the second
    // is idle on a map that is not valid.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        Bus* still = CreateBus(0);
        ASSERT_NE(still, nullptr);
        still->isRunning = c.running;
        MapMgr::MapIsValid = c.mapValid;
        Think<BusAIPolicy>(*still);
        // Two seconds are four times the half second after which a free bus gets its first order.
        engine->Step(120);
        EXPECT_EQ(still->aiState, EAIState::静止) << c.running << c.mapValid;
        engine->GetWorld().DestroyImmediate(still->GetSceneObject());
    }
}

}  // namespace
}  // namespace AITest
