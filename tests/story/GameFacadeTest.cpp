// The story hub: its accessors, its sub-managers and the shared flags it publishes each frame.

#include <gtest/gtest.h>

#include <string>

#include "core/loop/GameComponents.h"
#include "core/startup/ZephConfig.h"
#include "core/startup/ZephConfigFixture.h"
#include "engine/scene/SceneObject.h"
#include "story/GameFacade.h"
#include "story/SubMgr.h"
#include "story/maps/MapMgr.h"
#include "story/movies/EventMgr.h"
#include "story/movies/operations/CountOperation.h"
#include "story/tasks/TrackMgr.h"
#include "ui/CachedPanel.h"
#include "ui/UIService.h"

namespace StoryTest {
namespace {

using namespace Zeph;

class GameFacadeTest : public CoreTest::ConfigTest {
protected:
    // The hub writes these static flags each frame and they outlive it, so they are reset for the
    // tests that follow.
    ~GameFacadeTest() override {
        ZephConfig::IsMovieRunning = false;
        ZephConfig::IsPlayerControllable = false;
    }
    GameFacade& CreateHub() { return engine.GetWorld().CreateObject("GameFacade").AddComponent<GameFacade>(); }
    void SetUp() override { RegisterGameComponents(Engine::Runtime::Get().GetComponents()); }
};

TEST_F(GameFacadeTest, SubManagersAreReachableOnlyWhileTheHubLives) {
    // Before a hub exists the static accessors return null rather than failing, so callers have to
    // check them.
    EXPECT_EQ(GameFacade::Get(), nullptr);
    EXPECT_EQ(GameFacade::GetEventMgr(), nullptr);
    EXPECT_EQ(GameFacade::GetTrackMgr(), nullptr);
    GameFacade& hub = CreateHub();
    EXPECT_EQ(GameFacade::Get(), &hub);
    ASSERT_EQ(GameFacade::allMgr.size(), 5u);
    // The list holds base pointers, hence the casts. The places are fixed: the map manager at 0,
    // the event manager at 2 and the track manager at 4.
    EXPECT_EQ(GameFacade::allMgr[0].get(), static_cast<SubMgr*>(GameFacade::GetMapMgr()));
    EXPECT_EQ(GameFacade::allMgr[2].get(), static_cast<SubMgr*>(GameFacade::GetEventMgr()));
    EXPECT_EQ(GameFacade::allMgr[4].get(), static_cast<SubMgr*>(GameFacade::GetTrackMgr()));
    const auto lines = Lines(Engine::LogType::Log);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "初始化GameFacade"), lines.end());

    // A second hub while one lives does not take over.
    GameFacade& second = CreateHub();
    EXPECT_EQ(GameFacade::Get(), &hub);
    // The latecomer creates no sub-managers of its own; its field stays null.
    EXPECT_EQ(second.eventMgr, nullptr);

    engine.GetWorld().DestroyImmediate(hub.GetSceneObject());
    // The surviving second hub isn't promoted: once the first is gone, the accessors return null
    // although a hub component still exists.
    EXPECT_EQ(GameFacade::Get(), nullptr);
    EXPECT_EQ(GameFacade::GetEventMgr(), nullptr);
    engine.Step(2);  // the second hub still passes its calls on to the sub-managers left behind
}

TEST_F(GameFacadeTest, ThePlayerMayMoveOnlyWithoutMoviesPanelsOrAGlobalTip) {
    CreateHub();
    engine.Step();
    EXPECT_FALSE(ZephConfig::IsMovieRunning);
    EXPECT_TRUE(ZephConfig::IsPlayerControllable);

    auto step = std::make_shared<CountOperation>();
    step->type = MyEventType::计数;
    // Lasts longer than a single frame, so the movie is still running when the flags are checked
    // after one step.
    step->RunTime = 0.2f;
    step->bools.Set(BaseEvent::kMainLine, true);
    auto rn = std::make_shared<RunNeed>();
    rn->events = {step};
    ASSERT_TRUE(GameFacade::GetEventMgr()->Play(rn, true));
    EXPECT_FALSE(ZephConfig::IsMovieRunning) << "the flags are written in the hub's next frame";
    engine.Step();
    EXPECT_TRUE(ZephConfig::IsMovieRunning);
    EXPECT_FALSE(ZephConfig::IsPlayerControllable);
    while (GameFacade::GetEventMgr()->IsRun()) engine.Step();
    EXPECT_TRUE(ZephConfig::IsMovieRunning) << "one frame behind the movie's end";
    // The frame that ends the movie writes the flags while it still runs, so they clear only in
    // the next one.
    engine.Step();
    EXPECT_FALSE(ZephConfig::IsMovieRunning);
    EXPECT_TRUE(ZephConfig::IsPlayerControllable);

    // 180 and 200 are the two ends of the function panels' range, so both bounds are checked as
    // inclusive.
    for (UIName panel : {UIName::UIGlobalTip, UIName::UIGuide, static_cast<UIName>(180), static_cast<UIName>(200)}) {
        // Second argument 1 stands for a fixed panel and 2 for a pop-up; either kind has to take
        // control from the player.
        SCOPED_TRACE(UINameText(panel));
        // The global tip and the guide are pop-ups, the function panels fixed.
        UITest::CachePanel(panel, static_cast<int>(panel) >= 180 && static_cast<int>(panel) <= 200 ? 1 : 2);
        UIBase* opened = UIService::Instance().OpenUI(panel);
        ASSERT_NE(opened, nullptr);
        // The flag changes only when the hub runs its frame, so a step is needed after opening and
        // again after closing.
        engine.Step();
        EXPECT_FALSE(ZephConfig::IsPlayerControllable);
        UIService::Instance().CloseUI(*opened);
        engine.Step();
        // Control must be back before the next panel opens; otherwise the next round's block could
        // be left over from this one.
        EXPECT_TRUE(ZephConfig::IsPlayerControllable);
    }
}

}  // namespace
}  // namespace StoryTest
