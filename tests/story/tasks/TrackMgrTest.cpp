// The tracker: accepting and giving up tasks, finishing them into one movie, restoring a save's tasks and
// entering days.

#include <gtest/gtest.h>

#include "story/tasks/StoryFixture.h"

namespace StoryTest {
namespace {

// Drives the tracker through accepting, giving up, loading and changing days, and checks its
// active tasks, the listener's registrations, the saves and the messages. A click task shows up
// both in the tracker's list and in the listener, and the two must change together; Waiting makes
// such a task and Registrations counts the listener's side. Movies and the day card need the
// engine to step, so those tests advance it until the awaited state or a limit is reached.
// Whatever needs no time is checked right after the call.
class TrackMgrTest : public StoryFixture {
protected:
    // A task waiting on a click of that entity.
    std::shared_ptr<NormalTask> Waiting(int32_t tid, int32_t entity) {
        auto task = AddTask(tid);
        task->evt = Click(entity);
        return task;
    }
    size_t Registrations(const PlayerEvent& pe) const {
        // Searches without the index operator, which would insert an empty entry for a missing key
        // and change the state under test.
        const auto it = PlayerEventListener::funcDic.find(pe);
        return it == PlayerEventListener::funcDic.end() ? 0 : it->second.size();
    }
};

TEST_F(TrackMgrTest, AcceptingAnActiveTaskStartsItOverWithOneRegistration) {
    const auto task = Waiting(200201, 3202);
    tracker->Accept(200201);
    // The second acceptance must replace the first registration. With two of them, one click would
    // run the task twice.
    tracker->Accept(200201);
    EXPECT_EQ(Count("------接受任务 : 任务200201"), 1);
    EXPECT_EQ(Count("------再次接受任务 : 任务200201"), 1);
    EXPECT_EQ(Registrations(*task->evt), 1u);
    EXPECT_EQ(tracker->tasks.size(), 1u);
    tracker->Accept(999999);
    EXPECT_EQ(tracker->tasks.size(), 1u) << "an id that is not of the day does nothing";
}

TEST_F(TrackMgrTest, ALoopingTaskComesBackAfterEachRunAndNamesItselfOnce) {
    StartGame();
    const auto task = Waiting(200202, 3202);
    task->loop = true;
    tracker->Accept(200202);
    // Each click finishes the task and its completion accepts it again, which registers the event
    // anew; otherwise the second click would find no one waiting.
    for (int run = 0; run < 3; ++run) PlayerEventListener::ExecuteEvent(*task->evt);
    EXPECT_EQ(Count("接受后续任务"), 3);
    // The loop works by the task standing in its own next list. Three runs must not add the id
    // three times, or one completion would accept it again and again.
    EXPECT_EQ(std::count(task->next.begin(), task->next.end(), 200202), 1);
    EXPECT_TRUE(tracker->IsContantTask(200202));
    EXPECT_EQ(Registrations(*task->evt), 1u);
    // A looping task counts as finished and is active at the same time.
    EXPECT_TRUE(proxy->CheckFinishTask(200202));
}

TEST_F(TrackMgrTest, AFinishedTaskPlaysItsMoviesOrCompletesAtOnce) {
    StartGame();
    const auto plain = AddTask(200203);
    tracker->Accept(200203);
    EXPECT_EQ(Count("接受后续任务"), 1) << "no movie members: completed at once";
    EXPECT_FALSE(GameFacade::GetEventMgr()->IsRun());

    const auto none = AddTask(200204);
    none->playMovieByDay = std::make_shared<PlayMovieByDay>();
    none->playMovieByDay->eventName = "无";
    tracker->Accept(200204);
    // Unlike the task without movie members, this one is completed after a step of the engine and
    // not inside Accept.
    engine->Step();
    EXPECT_EQ(Count("接受后续任务"), 2) << "an empty movie ends at once";

    const auto special = AddTask(200205);
    special->SpeMovs = {std::make_shared<SpecMov>()};
    special->SpeMovs[0]->movName = "0-开场雷声";
    tracker->Accept(200205);
    EXPECT_EQ(Count("插入事件演出：0-开场雷声"), 1);
    ASSERT_TRUE(GameFacade::GetEventMgr()->IsRun());
    // The running movie carries the id of its task, which ties it to the completion awaited below.
    EXPECT_EQ(GameFacade::GetEventMgr()->runningList.front()->taskId, 200205);
    EXPECT_EQ(Count("接受后续任务"), 2) << "completion waits for the movie's end";
    ASSERT_TRUE(engine->StepUntil([&] { return Count("接受后续任务") == 3; }, 300));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(TrackMgrTest, TheRandomMovieFollowsTheRunningSumOfWeights) {
    const auto movie = [](const char* name, int32_t weight) {
        auto m = std::make_shared<RandomMov>();
        m->movName = name;
        m->randomWeight = weight;
        return m;
    };
    const Engine::List<std::shared_ptr<RandomMov>> movies = {movie("a", 1), movie("b", 3)};
    const struct {
        int32_t r;
        // With the weights 1 and 3 the sums are 1 and 4, and the first sum above r wins: 0 is
        // below 1 and picks a, while 1, 2 and 3 are not and pick b.
        const char* picked;
    } cases[] = {{0, "a"}, {1, "b"}, {2, "b"}, {3, "b"}};
    for (const auto& c : cases) EXPECT_EQ(TrackMgr::ChooseRandomMov(movies, c.r)->movName, c.picked) << c.r;
    // Both sums stay at 0, and 0 is not above 0, so nothing is picked and the caller gets null.
    EXPECT_EQ(TrackMgr::ChooseRandomMov({movie("a", 0), movie("b", 0)}, 0), nullptr);

    // Drawn from the runtime's seeded numbers: the same seed, the same picks.
    StartGame();
    const auto task = AddTask(200206);
    // The weights add up to 1, and the second movie adds nothing to the sum, so the first is the
    // one picked whatever the seed.
    task->RandomMovs = {movie("0-开场雷声", 1), movie("0-开场雷声", 0)};
    tracker->Accept(200206);
    EXPECT_EQ(Count("插入随机演出：0-开场雷声"), 1);
    const auto weightless = AddTask(200207);
    weightless->RandomMovs = {movie("0-开场雷声", 0)};
    tracker->Accept(200207);
    EXPECT_EQ(Count("插入随机演出：0-开场雷声"), 1) << "weights of 0 add no movie";
}

TEST_F(TrackMgrTest, TimeMovingOnGivesUpTheTasksOfTheMoment) {
    StartGame();
    const auto moment = Waiting(200208, 3202);
    moment->evt->lifeRange = EPlayerEvtLifeRange::当前时间点;
    // Clicks on two different entities, because the life range is not part of the event's key: on
    // one entity both tasks would share a key, and the registration check below could not tell
    // them apart.
    const auto map = Waiting(200209, 3203);
    map->evt->lifeRange = EPlayerEvtLifeRange::当前场景;
    const auto passing = AddTask(200210);
    passing->SpeMovs = {std::make_shared<SpecMov>()};
    // This movie's name is what marks time as moving on; the task is accepted last, when the other
    // two are already active.
    passing->SpeMovs[0]->movName = "e-时间点推移";
    tracker->Accept(200208);
    tracker->Accept(200209);
    tracker->Accept(200210);
    EXPECT_FALSE(tracker->IsContantTask(200208));
    EXPECT_TRUE(tracker->IsContantTask(200209));
    EXPECT_FALSE(PlayerEventListener::CheckEventExist(*moment->evt));
    tracker->ClearAllTask(EPlayerEvtLifeRange::当前场景);
    // The wider clearing takes the map's task, and the list being empty shows that the passing
    // task is not kept in it either.
    EXPECT_TRUE(tracker->tasks.empty());
}

TEST_F(TrackMgrTest, GivingUpATimedTaskStopsItsCountdown) {
    const auto timed = AddTask(200211);
    timed->waittime = std::make_shared<JustWaitTime>();
    timed->waittime->delaytime = 5;
    tracker->Accept(200211);
    EXPECT_TRUE(tracker->IsContantTask(200211)) << "it waits for its countdown";
    // The task has no event to unregister, so the message to stop the timer is the trace that
    // giving up leaves.
    tracker->GiveUp(200211);
    EXPECT_FALSE(tracker->IsContantTask(200211));
    EXPECT_EQ(std::count(heard->names.begin(), heard->names.end(), "CV_TIMER_STOP"), 1);
}

TEST_F(TrackMgrTest, ASavesTasksWaitAgainWithoutActing) {
    const auto waiting = Waiting(200212, 2);  // a role
    const auto choice = AddTask(200213);
    choice->choose = std::make_shared<TopicChoose>();
    SaveData save(EDay::第一天);
    save.taskIdSet.Add(200212);
    save.taskIdSet.Add(200213);
    // No task of the day has this id. It must be dropped with a message and not stop the others
    // from being restored.
    save.taskIdSet.Add(123);
    // Restoring puts both tasks back in the list and registers the click, but unlike Accept it
    // must not start the choice.
    tracker->LoadSave(save);
    ASSERT_EQ(tracker->tasks.size(), 2u);
    EXPECT_EQ(Registrations(*waiting->evt), 1u);
    EXPECT_EQ(Count("读档任务已删除：123"), 1);
    EXPECT_EQ(Count("OpenUI:UITopic"), 0) << "a restored topic choice opens nothing";
    EXPECT_TRUE(heard->lastRoles.Contains(2)) << "the role's head shows on the HUD";
}

TEST_F(TrackMgrTest, EnteringADayGrantsTheDayBeforeInNormalRunsOnly) {
    const struct {
        ERunningMode mode;
        EDay day;
        bool granted;
    } cases[] = {{ERunningMode::正常运行, EDay::第二天, true},
                 {ERunningMode::正常运行, EDay::开场, false},
                 {ERunningMode::正常运行, EDay::第一天, false},
                 {ERunningMode::测试流程, EDay::第二天, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.day));
        // An achievement granted by the first row would otherwise still be open in the later ones
        // and hide a wrong grant.
        Saves().systemSave = std::make_shared<SystemSave>();
        ZephConfig::runningMode = c.mode;
        tracker->SetCurrentDay(c.day, true);
        EXPECT_EQ(Saves().SystemSave().CheckAchievementOpen(1), c.granted);
        EXPECT_EQ(Saves().CurrentDay(), c.day);
        // The newest day is the one before the entered day and not below 0: a day of value 2 gives
        // 1, while the values 0 and 1 both give 0.
        EXPECT_EQ(Saves().NewestDay(), std::max(0, static_cast<int32_t>(c.day) - 1));
    }
}

TEST_F(TrackMgrTest, TheNextDayStartsWithItsStartTask) {
    // Takes the tasks from the file, since the day's start task is found through the configuration
    // stored there.
    ZephConfig::taskData = ZephConfig::ImportTask("Prd");
    tracker->SetCurrentDay(EDay::开场, true);
    tracker->NextDay();
    EXPECT_EQ(Saves().CurrentDay(), EDay::第一天);
    EXPECT_EQ(Count("OpenUI:UINextDay"), 0) << "no card from the opening to day one";
    EXPECT_TRUE(tracker->IsContantTask(200002));
    EXPECT_EQ(std::count(heard->names.begin(), heard->names.end(), "CV_UI_MOTION"), 1);

    // From day one on, the change of day goes through a card: this call opens it and leaves the
    // current day alone until it closes.
    tracker->NextDay();
    EXPECT_EQ(Count("OpenUI:UINextDay"), 1);
    EXPECT_EQ(Saves().CurrentDay(), EDay::第一天) << "the day waits behind its card";
    // No input is given; stepping the engine is enough for the card to close and the day to
    // change.
    ASSERT_TRUE(engine->StepUntil([&] { return Saves().CurrentDay() == EDay::第二天; }, 60 * 6))
        << "the card's close starts the day";
    EXPECT_FALSE(UIService::Instance().IsOpened(UIName::UINextDay));
    // The start of the new day has cleared the task that was active on the day before.
    EXPECT_FALSE(tracker->IsContantTask(200002));
}

}  // namespace
}  // namespace StoryTest
