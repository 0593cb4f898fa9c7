// The sample story's tutorial on day one: as it begins, the juice-shop keeper waiting to be talked to
// shows his head in the HUD, which opens the guide of talking to people, and holding Return closes it;
// the player's first walk to the main street's left end opens the guide of moving and examining, once.

#include <gtest/gtest.h>

#include "screens/guide/UIGuide.h"
#include "screens/guide/UIGuideItem.h"
#include "story/tasks/StoryFixture.h"
#include "ui/UIService.h"

namespace StoryTest {
namespace {

class GuideOnDayOneTest : public StoryFixture {
protected:
    GuideOnDayOneTest() : StoryFixture(ERunningMode::正常运行) {}
    UIGuide* Guide() const {
        for (const auto& pop : UIService::Instance().PopUIList)
            if (auto* guide = dynamic_cast<UIGuide*>(pop.Get())) return guide;
        return nullptr;
    }
};

TEST_F(GuideOnDayOneTest, TheKeepersHeadThenTheStreetsLeftEndOpenTheirGuidesOnce) {
    // The opening plays under the HUD, which shows the heads of the people waiting to be talked to, each
    // line continued as the player would, and leads into day one.
    UIService::Instance().OpenUI(UIName::UIGame);
    engine->Step();
    GameFacade& hub = *GameFacade::Get();
    for (int frame = 0; frame < 1200 && !tracker->IsContantTask(202001); ++frame) {
        engine->Step();
        hub.CallStopRoutine();
    }
    ASSERT_TRUE(tracker->IsContantTask(202001)) << "day one waits for the walk to the street's end";
    ASSERT_TRUE(engine->StepUntil([&] { return Guide() && Guide()->showFinished; }, 120));
    EXPECT_EQ(Guide()->eGameGuide, EGameGuide::交互NPC提示);
    Engine::ScriptedInput& keys = engine->Platform().Script();
    keys.PressKey(Engine::KeyCode::Return);
    engine->Step(30);
    EXPECT_TRUE(Guide()) << "a short hold keeps it open";
    EXPECT_TRUE(engine->StepUntil([&] { return !Guide(); }, 60)) << "a long hold closes it";
    keys.ReleaseKey(Engine::KeyCode::Return);
    engine->Step();
    EXPECT_FALSE(Guide());
    PlayerEventListener::ExecuteEvent(EGameMap::主街道, 3000, EPlayerEvent::碰撞开始);
    ASSERT_TRUE(engine->StepUntil([&] { return Guide() != nullptr; }, 120));
    UIGuide& guide = *Guide();
    EXPECT_EQ(guide.eGameGuide, EGameGuide::互动提示);
    engine->Step(20);
    EXPECT_EQ(guide.guideItem->guideCount, 2) << "both pages' pictures are in the package";
    EXPECT_EQ(guide.pageLabel->Text(), "1 / 2");
    EXPECT_TRUE(Saves().SystemSave().CheckGuideOpened(static_cast<int32_t>(EGameGuide::互动提示)));
    guide.Close(nullptr);
    engine->Step();
    EXPECT_FALSE(Guide());
    EXPECT_TRUE(proxy->CheckFinishTask(202001));
    PlayerEventListener::ExecuteEvent(EGameMap::主街道, 3000, EPlayerEvent::碰撞开始);
    engine->Step(30);
    EXPECT_FALSE(Guide()) << "a second walk there shows nothing";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
}  // namespace StoryTest
