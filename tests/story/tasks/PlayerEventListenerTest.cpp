// The interaction listener: which waiting task a player event runs, and the icons on screen.

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "story/maps/InteractiveEvent.h"
#include "story/tasks/StoryFixture.h"

namespace StoryTest {
namespace {

class PlayerEventListenerTest : public StoryFixture {
protected:
    // A task of the day waiting on the click of entity 3202, accepted and so registered.
    std::shared_ptr<NormalTask> Waiting(int32_t tid, bool runnable = true) {
        auto task = AddTask(tid);
        // The event must be set before Accept, because accepting registers the task under it.
        task->evt = Click(3202);
        if (!runnable) {
            auto need = std::make_shared<PreTaskNeed>();
            // The task requires its own completion, so the condition cannot hold while it waits.
            need->taskID = tid;  // itself, not yet finished
            need->stateNeed = true;
            task->pre = {need};
        }
        tracker->Accept(tid);
        return task;
    }
    InteractiveEvent& Icon(int32_t entity) {
        // The icon object belongs to the engine's world; the returned reference only borrows it.
        auto& icon = engine->GetWorld().CreateObject("icon").AddComponent<InteractiveEvent>();
        icon.pe = Click(entity);
        PlayerEventListener::AddEvent(icon);
        return icon;
    }
};

TEST_F(PlayerEventListenerTest, AStoryDayTaskWinsAndOfEqualsTheLastRegistered) {
    const struct {
        int32_t first, second, runs;
    } cases[] = {{10005, 101003, 101003}, {101003, 10005, 101003}, {10005, 20007, 20007}, {200500, 200600, 200600}};
    // 101003 wins whether it is registered first or second. In the other two pairs neither task
    // outranks the other, so the later registration wins: 20007 over 10005 and 200600 over 200500.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        // All cases wait on the same click, so tasks left from the previous case would compete in
        // this one. Both the listener's chains and the tracker's accepted tasks are emptied.
        PlayerEventListener::Clear();
        tracker->tasks.clear();
        Waiting(c.first);
        Waiting(c.second);
        const auto chosen = PlayerEventListener::GetEventExecutable(*Click(3202));
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->tid, c.runs);
    }
}

TEST_F(PlayerEventListenerTest, AnEventRunsOnlyItsChosenTaskElseEveryWaitingTaskChecksItself) {
    StartGame();
    ZephConfig::logDebug = true;
    Waiting(10005);
    Waiting(101003);
    PlayerEventListener::ExecuteEvent(*Click(3202));
    EXPECT_EQ(Count("调用 任务101003. Achieve()"), 1);
    EXPECT_EQ(Count("调用 任务10005. Achieve()"), 0);

    PlayerEventListener::Clear();
    Waiting(20001, false);
    Waiting(20002, false);
    // No task can run, so the lookup gives null. Executing the event still makes each waiting task
    // test its own conditions, which logs one refusal per task and leaves both registered.
    EXPECT_EQ(PlayerEventListener::CheckEventExecutable(EGameMap::书店, 3202, EPlayerEvent::鼠标点击), nullptr);
    PlayerEventListener::ExecuteEvent(EGameMap::书店, 3202, EPlayerEvent::鼠标点击);
    EXPECT_EQ(Count("前置条件不满足 : 任务20001"), 1);
    EXPECT_EQ(Count("前置条件不满足 : 任务20002"), 1);
    EXPECT_TRUE(tracker->IsContantTask(20001) && tracker->IsContantTask(20002)) << "both keep waiting";
    // The flag is static and the fixture's destructor does not reset it, so the test has to.
    ZephConfig::logDebug = false;
}

TEST_F(PlayerEventListenerTest, AnEventKeyIsItsMapEntityAndKindOnly) {
    const auto task = AddTask(200301);
    task->evt = Click(3202, EGameMap::家);
    // The icon type and life range are set on the registered event only. The plain Click used for
    // the lookup still finds it, so neither belongs to the key.
    task->evt->iconType = EInteractiveIconType::主线图标;
    task->evt->lifeRange = EPlayerEvtLifeRange::当前场景;
    tracker->Accept(200301);
    EXPECT_TRUE(PlayerEventListener::CheckEventExist(*Click(3202, EGameMap::家)));
    EXPECT_FALSE(PlayerEventListener::CheckEventExist(*Click(3202)));
    // The current map is static too, but the fixture's destructor puts it back to None.
    MapMgr::nowMapId = EGameMap::家;
    EXPECT_EQ(PlayerEventListener::GetEventCount(), 1);
    PlayerEventListener::RemoveObserver(*Click(3202, EGameMap::家), *task);
    EXPECT_FALSE(PlayerEventListener::CheckEventExist(*Click(3202, EGameMap::家))) << "an empty chain goes";
    PlayerEventListener::RemoveObserver(*Click(3202, EGameMap::家), *task);  // nothing left to remove
}

TEST_F(PlayerEventListenerTest, TheWalkmanTopicComesOnlyWithACalledTask) {
    Register<TopicTable>({Row<TopicTable>(92)});
    PlayerEventListener::ExecuteEvent(EGameMap::书店, 3203, EPlayerEvent::鼠标点击);
    EXPECT_FALSE(Saves().CheckTopicAcquired(92)) << "no task waits: nothing happens";
    const auto task = AddTask(200302);
    task->evt = Click(3203);
    tracker->Accept(200302);
    // This is the same map, entity and kind of event as the first click. Only the accepted task is
    // new, so it makes the difference for topic 92.
    PlayerEventListener::ExecuteEvent(*task->evt);
    EXPECT_TRUE(Saves().CheckTopicAcquired(92));
}

TEST_F(PlayerEventListenerTest, IconsWithoutARunnableTaskAreSentAway) {
    // The task waits on entity 3202, which makes that icon valid; nothing waits on 3999.
    Waiting(200303);
    InteractiveEvent& live = Icon(3202);
    InteractiveEvent& idle = Icon(3999);
    EXPECT_TRUE(PlayerEventListener::CheckEventValid(live));
    EXPECT_FALSE(PlayerEventListener::CheckEventValid(idle));

    // Becoming current does not depend on validity: the idle icon is accepted as well. The mark
    // then moves with the current event, so at most one of the two icons is executable.
    PlayerEventListener::SetCurrentEvent(&idle);
    EXPECT_TRUE(idle.isExecutable);
    PlayerEventListener::SetCurrentEvent(&live);
    EXPECT_FALSE(idle.isExecutable);
    EXPECT_TRUE(live.isExecutable);
    // The running state is read from the current icon's own flag, so the test can set it by hand.
    live.isExecuting = true;
    EXPECT_TRUE(PlayerEventListener::IsCurrentEventRunning());
    live.isExecuting = false;

    // The list shrinks within this call, before a frame has run. The step after it confirms that
    // the live icon is still the one left.
    PlayerEventListener::SetValidEvent();
    EXPECT_EQ(PlayerEventListener::allEvent.size(), 1u) << "the idle icon went away";
    engine->Step();
    EXPECT_EQ(PlayerEventListener::allEvent.front().Get(), &live);
    // Clearing drops the current event and the valid list together. The listener's state is
    // static, so the fixture's destructor makes the same call after each test.
    PlayerEventListener::ClearEvent();
    EXPECT_FALSE(PlayerEventListener::HasCurrentEvent());
    EXPECT_TRUE(PlayerEventListener::validEvent.empty());
}

}  // namespace
}  // namespace StoryTest
