// The game scene of the sample package frames itself with the curtain from the first frame.

#include <gtest/gtest.h>

#include "core/scenes/SceneLoader.h"
#include "story/scenes/SceneStates.h"
#include "story/tasks/StoryFixture.h"
#include "ui/UIService.h"

namespace StoryTest {
namespace {

class GameSceneCurtainTest : public StoryFixture {};

TEST_F(GameSceneCurtainTest, TheGameSceneOpensItsCurtainFromThePackage) {
    SceneLoader::Get().ChangeScene(std::make_shared<GameScene>());
    ASSERT_TRUE(engine->StepUntil([] { return !SceneLoader::Get().Changing(); }, 120));
    engine->Step();
    EXPECT_EQ(Count("OpenUI:UICurtain"), 1);
    EXPECT_TRUE(UIService::Instance().IsOpened(UIName::UICurtain));
    EXPECT_EQ(Count("~~don't find uiTemplates UICurtain"), 0);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
}  // namespace StoryTest
