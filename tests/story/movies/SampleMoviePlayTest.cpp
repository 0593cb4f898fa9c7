// The sample package's opening movie played by the runner in a booted game, as a task's movie would be.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/loop/BootObjects.h"
#include "core/startup/ZephConfig.h"
#include "data/tables/TableFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/movies/BaseEvent.h"
#include "story/movies/EventMgr.h"

namespace StoryTest {
namespace {

using namespace Zeph;

class SampleMoviePlayTest : public DataTest::TableFixture {
protected:
    SampleMoviePlayTest() : TableFixture(EngineTest::GameEngine::SamplePackage()) {
        CreateBootObjects(engine->GetWorld());
    }
    ~SampleMoviePlayTest() override {
        ZephConfig::loadedUI = ZephConfig::loadedFlip = ZephConfig::loadedSave = false;
        MapMgr::MapIsValid = false;
    }
    bool Logged(const std::string& text) const {
        return std::any_of(log.begin(), log.end(), [&](const Engine::LogEntry& e) { return e.text == text; });
    }
};

TEST_F(SampleMoviePlayTest, TheOpeningPlaysStepByStepUpToTheLineThePlayerCloses) {
    ASSERT_TRUE(engine->StepUntil([] { return ZephConfig::loadedTable; }, 30));
    GameFacade& hub = engine->GetWorld().CreateObject("GameFacade").AddComponent<GameFacade>();
    EventMgr& events = *GameFacade::GetEventMgr();

    const double start = Engine::Time::TimeSinceStart();
    ASSERT_TRUE(events.PlayMovie("0-开场序幕", true));
    EXPECT_TRUE(Logged("读取演出文件：Movies/开场/0-开场序幕.gmov"));
    EXPECT_TRUE(Logged("插入系统演出-0-开场雷声"));
    ASSERT_EQ(events.runningList.size(), 1u);
    const std::shared_ptr<RunNeed> rn = events.runningList.front();
    ASSERT_EQ(rn->events.size(), 9u) << "the insert step gave way to the inserted movie's one step";
    EXPECT_EQ(rn->events[7]->name, "雷声");
    EXPECT_FLOAT_EQ(rn->events[7]->Delay, 0.75f) << "its own delay and the insert step's";

    // Holds of 0.1 + 0.1 + 0.5 s, a pause of 1 s held 0.5 s, the thunder 0.75 s later held 0.25 s: 3.2 s of
    // game time, each hold ending on the first frame past it.
    ASSERT_TRUE(engine->StepUntil([&] { return rn->index == 8; }, 600));
    const double reached = Engine::Time::TimeSinceStart() - start;
    EXPECT_GE(reached, 3.2);
    EXPECT_LT(reached, 3.2 + 8.0 / 60.0);
    EXPECT_TRUE(MapMgr::MapIsValid) << "the picture came up";

    engine->Step(120);
    EXPECT_TRUE(events.IsRun()) << "the line waits for the player";
    hub.CallStopRoutine();
    engine->Step();
    EXPECT_FALSE(events.IsRun());
}

}  // namespace
}  // namespace StoryTest
