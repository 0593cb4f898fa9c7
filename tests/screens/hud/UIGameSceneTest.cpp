// The HUD as the game scene of the sample package opens it: from its own template, with no error.

#include <gtest/gtest.h>

#include "core/scenes/SceneLoader.h"
#include "screens/hud/UIGame.h"
#include "story/scenes/SceneStates.h"
#include "story/tasks/StoryFixture.h"
#include "ui/UIService.h"

namespace StoryTest {
namespace {

using UIGameSceneTest = StoryFixture;

TEST_F(UIGameSceneTest, TheGameSceneOpensTheHudFromItsTemplate) {
    SceneLoader::Get().ChangeScene(std::make_shared<GameScene>());
    ASSERT_TRUE(engine->StepUntil([] { return !SceneLoader::Get().Changing(); }, 120));
    engine->Step(2);  // the manager starts, then the HUD's first frame
    EXPECT_EQ(Count("~~don't find uiTemplates UIGame"), 0);
    EXPECT_TRUE(dynamic_cast<UIGame*>(UIService::Instance().GetUIBaseByName(UIName::UIGame)));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
}  // namespace StoryTest
