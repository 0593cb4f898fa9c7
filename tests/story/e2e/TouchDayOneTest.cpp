// Day one's window in the touch layout, with the mouse alone as a desktop player has it: the mouse
// plays the finger, the on-screen stick comes under it and walks the heroine to the bookshop's front,
// and the interact button uses it, which asks who was in the shop.

#include <gtest/gtest.h>

#include <memory>

#include "core/startup/SetupConfig.h"
#include "core/startup/ZephConfig.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "screens/hud/UIGame.h"
#include "screens/hud/UIGameTouch.h"
#include "story/e2e/FirstDayPlay.h"
#include "story/maps/SceneTriggerEvent.h"
#include "story/tasks/StoryFixture.h"
#include "support/UIPointer.h"
#include "ui/UIService.h"
#include "world/characters/RoleCharacter.h"

namespace StoryTest {
namespace {

using StoryPlay::FirstDayPlay;

class TouchDayOneTest : public StoryFixture {
protected:
    TouchDayOneTest() : StoryFixture(ERunningMode::None, StoryBoot::Whole) {}
    ~TouchDayOneTest() override { ZephConfig::setupConfig = saved; }

    // From here on the build is a touch build; the HUD opens again to lay itself out for it.
    void TouchLayout() {
        saved = ZephConfig::setupConfig;
        auto mobile = std::make_shared<SetupConfig>(*saved);
        mobile->mobileMode = true;
        ZephConfig::setupConfig = mobile;
        UIService::Instance().CloseUI(UIName::UIGame);
        UIService::Instance().OpenUI(UIName::UIGame);
        engine->Step(2);
    }
    Engine::ScriptedInput& Mouse() { return engine->Platform().Script(); }
    static UIGameTouch& Controls() {
        return *dynamic_cast<UIGame&>(*UIService::Instance().GetUIBaseByName(UIName::UIGame)).uiTouch;
    }
    SceneTriggerEvent* Thing(int32_t entity) {
        for (SceneTriggerEvent* trigger : engine->GetWorld().FindObjectsOfType<SceneTriggerEvent>())
            if (trigger->characterId == entity) return trigger;
        return nullptr;
    }

    std::shared_ptr<SetupConfig> saved;
    FirstDayPlay play{*engine};
};

TEST_F(TouchDayOneTest, TheStickWalksToTheBookshopAndTheInteractButtonUsesIt) {
    ASSERT_EQ(play.ToTitle(), "");
    ASSERT_EQ(play.NewGame(), "");
    ASSERT_EQ(play.Opening(), "");
    TouchLayout();
    ASSERT_TRUE(engine->GetRuntime().GetInput().MouseAsTouch());
    SceneTriggerEvent* window = Thing(StoryPlay::kBookshop);
    const RoleCharacter* heroine = GameFacade::GetMapMgr()->GetNowPlayer();
    ASSERT_TRUE(window && heroine);
    const float startX = heroine->GetTransform().Position().x;
    const float side = window->GetTransform().Position().x > startX ? 1.0f : -1.0f;

    // Pressed on the stick and pulled toward the shop.
    const Engine::Transform& stick = Controls().touchJoystick->GetTransform();
    Mouse().MoveMouse(EngineTest::CanvasPixel(stick));
    Mouse().PressMouseButton(0);
    engine->Step();
    Mouse().MoveMouse(EngineTest::CanvasPixel(stick, {side * 150, 0}));
    const bool reached = engine->StepUntil(
        [&] { return window->IconEvent() && PlayerEventListener::IsCurrentEventRunable(); }, 900);
    Mouse().ReleaseMouseButton(0);
    ASSERT_TRUE(reached) << "the heroine reaches the window";
    EXPECT_GT((heroine->GetTransform().Position().x - startX) * side, 0) << "she walked toward it";
    EXPECT_FALSE(GameFacade::GetTrackMgr()->IsContantTask(StoryPlay::kWhoTask)) << "walking up uses nothing";
    engine->Step(2);

    // The interact button, bottom right.
    Mouse().MoveMouse(EngineTest::CanvasPixel(Controls().touchInteractive->GetTransform()));
    Mouse().PressMouseButton(0);
    engine->Step(2);
    Mouse().ReleaseMouseButton(0);
    ASSERT_TRUE(
        engine->StepUntil([&] { return GameFacade::GetTrackMgr()->IsContantTask(StoryPlay::kWhoTask); }, 120))
        << "the window used: the question who was in the shop";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
}  // namespace StoryTest
