// The sample story's opening and first day played at the data level, as the game scene plays them: the
// tracker starts the story, the player's events and choices are sent by the test.

#include <gtest/gtest.h>

#include "data/saves/TempMapData.h"
#include "story/tasks/StoryFixture.h"

namespace StoryTest {
namespace {

class StoryDayTest : public StoryFixture {
protected:
    StoryDayTest() : StoryFixture(ERunningMode::正常运行) {
        // The map the slots need arrives with the map manager; a snapshot of the bookshop stands in.
        proxy->saveMapData = [] {
            auto map = std::make_shared<TempMapData>();
            map->nowMap = EGameMap::书店;
            return map;
        };
    }
    // Plays the running movie to its end, continuing each line the player would close.
    void PlayMovieToEnd() {
        GameFacade& hub = *GameFacade::Get();
        for (int frame = 0; frame < 1200 && GameFacade::GetEventMgr()->IsRun(); ++frame) {
            engine->Step();
            hub.CallStopRoutine();
        }
        ASSERT_FALSE(GameFacade::GetEventMgr()->IsRun());
    }
};

TEST_F(StoryDayTest, TheOpeningAndDayOnePlayThroughTheirTasks) {
    engine->Step();  // the hub's first frame starts the story
    EXPECT_EQ(Count("加载游戏数据"), 1);
    EXPECT_EQ(Count("进入开场"), 1);
    ASSERT_TRUE(proxy->saveData) << "a fresh save of the opening";
    EXPECT_EQ(Count("执行任务 : 破窗_清晨"), 1);
    ASSERT_TRUE(GameFacade::GetEventMgr()->IsRun()) << "the opening movie plays";
    PlayMovieToEnd();
    EXPECT_TRUE(Saves().CheckRecordAcquired(1));
    EXPECT_TRUE(Saves().SystemSave().CheckPlotOpened(1));
    EXPECT_EQ(Count("游戏标记存档-第一天/1"), 1) << "the opening saved the slot that starts day one";
    EXPECT_TRUE(Errors().empty()) << Errors().front();

    EXPECT_EQ(Count("进入第一天"), 1) << "the opening's last movie enters day one";
    ASSERT_TRUE(tracker->IsContantTask(200002)) << "day one's start task waits for the window";
    PlayerEventListener::ExecuteEvent(EGameMap::主街道, 2003, EPlayerEvent::鼠标点击);
    engine->Step();
    EXPECT_TRUE(proxy->CheckFinishTask(200002));
    ASSERT_TRUE(tracker->IsContantTask(200003)) << "the window led on to the question";
    EXPECT_EQ(Count("OpenUI:UITopic"), 1);

    // The topic panel's answer.
    tracker->taskDic.at(200003)->AchieveByChoose(3004, 200004, -1);
    EXPECT_EQ(Count("插入事件演出：0-开场雷声"), 1);
    PlayMovieToEnd();
    EXPECT_TRUE(Saves().SystemSave().CheckPlotOpened(2));
    EXPECT_EQ(Saves().NewestPlot(), 2);
    EXPECT_EQ(Count("游戏标记存档-第一天/2"), 1);
    EXPECT_TRUE(tracker->IsContantTask(200006)) << "the day goes on at the street's stairs";
    engine->Step(10);
    EXPECT_TRUE(Saves().ManualSave().CheckSave(1) && Saves().ManualSave().CheckSave(2));
}

}  // namespace
}  // namespace StoryTest
