// How a task runs and what finishing it changes: the map question, topic choices and their loops, and the
// completion effects on the saves and the story.

#include <gtest/gtest.h>

#include "story/tasks/StoryFixture.h"

namespace StoryTest {
namespace {

// Builds a day's tasks in memory, finishes them, and checks what that left in the saves, the
// messages and the tracker's active tasks. A task that waits for nothing runs to its end inside
// Accept, while one given a Click stays active until that event is executed; the tests use this to
// choose what is still active when they look. Plot makes rows for the plot table, registered
// before the tasks whose result depends on a node's type, name or parents. Achieve and
// AchieveByChoose are called directly where a test skips the click or the topic window.
class TaskCompletionTest : public StoryFixture {
protected:
    // The parents are one text of comma-separated ids, so a node under 3 and 4 takes "3,4".
    static std::shared_ptr<PlotTreeTable> Plot(uint32_t id, uint32_t type, std::string parent = {},
                                               std::string name = "节点") {
        auto row = Row<PlotTreeTable>(id);
        row->plotType = type;
        row->parentId = std::move(parent);
        row->name = std::move(name);
        return row;
    }
};

TEST_F(TaskCompletionTest, FinishingAppliesRecordsCountersNextTasksAndThePlotNode) {
    StartGame();
    Register<PlotTreeTable>({Plot(5, 2, "3,4")});
    const auto next = AddTask(200401);
    // The click keeps the follower waiting after it is accepted. With nothing to wait for it would
    // finish at once and not be found active below.
    next->evt = Click(3202);
    const auto dropped = AddTask(200402);
    dropped->evt = Click(3203);
    // Accepted beforehand, so that givs has an active task to take away.
    tracker->Accept(200402);
    const auto task = AddTask(200400);
    task->recordIdList = {1};
    task->countOperation = ECountOperation::有香肠;
    task->countValue = 1;
    task->next = {200401};
    task->givs = {200402};
    task->plotId = 5;

    tracker->Accept(200400);
    EXPECT_TRUE(Saves().CheckRecordAcquired(1));
    EXPECT_EQ(Saves().SystemSave().sausageCount, 1);
    EXPECT_TRUE(tracker->IsContantTask(200401));
    EXPECT_FALSE(tracker->IsContantTask(200402));
    EXPECT_TRUE(Saves().SystemSave().CheckPlotOpened(5));
    EXPECT_EQ(Saves().NewestPlot(), 3) << "a node that is not a plot node counts its first parent";
    EXPECT_TRUE(Saves().saveSystemFlag);
    EXPECT_EQ(std::count(heard->names.begin(), heard->names.end(), "CV_REDDOT_REFRESH:REDDOT_NOTE_PLOT"), 1);
    EXPECT_TRUE(proxy->CheckFinishTask(200400));
}

TEST_F(TaskCompletionTest, APlotIdOfZeroOpensNoNodeAndDoesNotSave) {
    StartGame();
    const auto task = AddTask(200403);
    task->saveType = ETaskSaveType::带下一任务存档;
    tracker->Accept(200403);
    EXPECT_EQ(Saves().SystemSave().plotOpenSet.Count(), 0u);
    EXPECT_TRUE(Errors().empty()) << "SaveGame was not asked: " << Errors().front();

    // Just plotId changes between the two runs, so the refused save here shows that the silence
    // before came from the zero and not from the save type.
    task->plotId = 1;
    tracker->Accept(200403);
    EXPECT_EQ(Count("SaveService: no map is loaded; slot 1 stays as it was"), 1) << "now it is asked";
}

TEST_F(TaskCompletionTest, TheNinthNamedBadEndingGrantsTheAchievement) {
    StartGame();
    std::vector<std::shared_ptr<PlotTreeTable>> plots;
    for (uint32_t id = 101; id <= 110; ++id) plots.push_back(Plot(id, 3, "1"));
    plots.push_back(Plot(111, 3, "1", ""));  // unnamed: does not count
    Register(plots);
    auto all = Row<AchievementTable>(18);
    all->name = "完成所有BE";
    Register<AchievementTable>({all});
    for (uint32_t id = 101; id <= 107; ++id) Saves().SystemSave().AddPlotOpened(id);
    // Eight nodes are open now, but seven of them are named. Opening 108 makes nine open and eight
    // named, which must not grant yet; 109 brings the ninth name, and 110 can stay closed.
    Saves().SystemSave().AddPlotOpened(111);

    const auto eighth = AddTask(200404);
    eighth->plotId = 108;
    tracker->Accept(200404);
    EXPECT_FALSE(Saves().SystemSave().CheckAchievementOpen(18));
    const auto ninth = AddTask(200405);
    ninth->plotId = 109;
    tracker->Accept(200405);
    EXPECT_TRUE(Saves().SystemSave().CheckAchievementOpen(18));
}

TEST_F(TaskCompletionTest, ATopicLoopOffersTheRestUntilNoneIsLeftThenGoesOn) {
    StartGame();
    const auto choice = AddTask(200410);
    choice->choose = std::make_shared<TopicChoose>();
    choice->choose->chooseType = EChooseType::循环;
    choice->choose->NextTaskID = 200414;
    for (int32_t i = 1; i <= 3; ++i) {
        choice->choose->dic.Add(3000 + i, 200410 + i);
        AddTask(200410 + i);
    }
    // Waits for a click, so that it is still active once the loop has moved on to it.
    AddTask(200414)->evt = Click(3202);

    tracker->Accept(200410);
    EXPECT_EQ(Count("OpenUI:UITopic"), 1);
    // Each choice takes its entry out of dic. Accepting opened the window once, the first two
    // choices leave entries and open it again, and the third empties dic and leads to 200414
    // instead.
    for (int32_t i = 1; i <= 3; ++i) choice->AchieveByChoose(3000 + i, 200410 + i, 200414);
    EXPECT_EQ(Count("执行话题交互任务 : 任务200410"), 3);
    EXPECT_EQ(Count("OpenUI:UITopic"), 3) << "offered again twice";
    EXPECT_TRUE(tracker->IsContantTask(200414));
    EXPECT_EQ(choice->choose->dic.Count(), 0u);
}

TEST_F(TaskCompletionTest, ATaskLeadingToAnotherMapAsksFirstAndWaitsWhenDeclined) {
    StartGame();
    const auto task = AddTask(200420);
    task->evt = Click(3202);
    task->toMapId = EGameMap::家;
    tracker->Accept(200420);
    PlayerEventListener::ExecuteEvent(*task->evt);
    EXPECT_EQ(Count("前往提示 : 任务200420"), 1);
    EXPECT_EQ(Count("OpenUI:UIGlobalTip"), 1);
    EXPECT_TRUE(tracker->IsContantTask(200420));
    EXPECT_FALSE(proxy->CheckFinishTask(200420));
    // The first click left the task registered, so the same event reaches it again and repeats the
    // question.
    PlayerEventListener::ExecuteEvent(*task->evt);
    EXPECT_EQ(Count("前往提示 : 任务200420"), 2) << "asked again";
}

TEST_F(TaskCompletionTest, ATaskNoLongerActiveOnlyStopsWaiting) {
    const auto task = AddTask(200430);
    task->evt = Click(3202);
    // Registered by hand and not accepted, so the listener knows the task while the tracker does
    // not; Achieve must then remove the registration without running the task.
    PlayerEventListener::AddObserver(*task->evt, task);
    task->Achieve();
    EXPECT_FALSE(PlayerEventListener::CheckEventExist(*task->evt));
    EXPECT_EQ(Count("移除书店-3202-鼠标点击事件监听"), 1);
}

TEST_F(TaskCompletionTest, AForcedEventRunsTheTaskWhenAccepted) {
    StartGame();
    const auto task = AddTask(200431);
    task->evt = Click(3202);
    task->evt->forceComplate = true;
    // No click is executed in this test: the forced event lets Accept alone finish the task, and
    // no registration may stay behind.
    tracker->Accept(200431);
    EXPECT_TRUE(proxy->CheckFinishTask(200431));
    EXPECT_FALSE(PlayerEventListener::CheckEventExist(*task->evt));
}

}  // namespace
}  // namespace StoryTest
