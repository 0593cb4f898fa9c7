// The title and game scenes of the sample package entered through the scene switcher, as the boot and
// the title menu enter them: what each scene's manager sets up and takes down.

#include <gtest/gtest.h>

#include "core/scenes/SceneLoader.h"
#include "core/tasks/TimerService.h"
#include "story/scenes/SceneManagerFactory.h"
#include "story/scenes/SceneStates.h"
#include "story/tasks/StoryFixture.h"
#include "ui/InputService.h"
#include "world/AudioInfo.h"
#include "world/AudioSystem.h"

namespace StoryTest {
namespace {

class SceneManagersTest : public StoryFixture {
protected:
    void Enter(std::shared_ptr<ISceneState> scene) {
        SceneLoader::Get().ChangeScene(std::move(scene));
        ASSERT_TRUE(engine->StepUntil([] { return !SceneLoader::Get().Changing(); }, 120));
        engine->Step();  // the scene's first frame: its manager starts
    }
    int Opened(const std::string& panel) const { return Count("OpenUI:" + panel); }
};

TEST_F(SceneManagersTest, OnlyTheTitleAndGameScenesHaveManagers) {
    EXPECT_TRUE(SceneManagerFactory::CreateSceneManager(SceneType::Main));
    EXPECT_TRUE(SceneManagerFactory::CreateSceneManager(SceneType::Game));
    EXPECT_FALSE(SceneManagerFactory::CreateSceneManager(SceneType::TypeMax));
}

TEST_F(SceneManagersTest, TheTitleStartsTheThemeAndMenuAndTheGameSceneItsPanelsAndStory) {
    Enter(std::make_shared<MainScene>());
    EXPECT_EQ(Opened("UIMain"), 1);
    EXPECT_TRUE(InputService::IsCreate);
    ASSERT_TRUE(AudioSystem::Get().currentBgm);
    EXPECT_EQ(AudioSystem::Get().currentBgm->audioId, 6u);

    TimerService::Instance().GamePause(true);
    Enter(std::make_shared<GameScene>());
    EXPECT_FALSE(TimerService::IsPause) << "entering the game scene resumes game time";
    EXPECT_EQ(Opened("UICurtain"), 1);
    EXPECT_EQ(Opened("UIGame"), 1);
    // The fixture's hub went with the first change; the game scene brings its own.
    EXPECT_EQ(Count("初始化GameFacade"), 2);
    EXPECT_TRUE(GameFacade::Get());

    PlayerEventListener::AddObserver(*Click(3202), std::make_shared<NormalTask>());
    Enter(std::make_shared<MainScene>());
    EXPECT_TRUE(PlayerEventListener::funcDic.empty()) << "leaving the game scene forgets waiting tasks";
    EXPECT_EQ(Opened("UIMain"), 2);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
}  // namespace StoryTest
