/*
 * Drives the scene switchers frame by frame and checks them from the outside. Scenes, the load-end
 * listener and the end callback write into one shared journal, so a test can compare the order in
 * which hooks and notifications happen. The fixture packs one bundled scene and registers one
 * built in code, which covers both ways of loading. A change runs over several frames: a test asks
 * for it, pumps frames until the switcher is idle, then looks at the journal and at the root
 * objects of the world.
 */
#include <gtest/gtest.h>

#include "core/scenes/GameManager.h"
#include "core/scenes/LoadScene.h"
#include "core/scenes/SceneLoader.h"
#include "core/startup/ZephEventType.h"
#include "data/bundles/BundleFixture.h"
#include "engine/scene/SceneRegistry.h"

namespace {

using Journal = std::vector<std::string>;

// A scene state that notes its hooks.
struct NotedScene : Zeph::ISceneState {
    NotedScene(Journal& journal, std::string name, std::string resource) : journal(journal) {
        SceneName = std::move(name);
        SceneResource = std::move(resource);
    }
    void OnEnter() override { journal.push_back(SceneName + ":enter"); }
    void OnUpdate() override { ++updates; }
    // The entry is written before the base hook runs, so anything the base hook sets off lands
    // after it in the journal.
    void OnLoadEnd() override {
        journal.push_back(SceneName + ":loadEnd");
        ISceneState::OnLoadEnd();
    }
    void OnExit() override { journal.push_back(SceneName + ":exit"); }
    // Borrowed, so it must outlive the scene. Sharing one journal between scenes and listener is
    // what makes their order comparable.
    Journal& journal;
    int updates = 0;
};

// Hears "SCENE_LOAD_END".
struct LoadEndListener : Engine::Mediator {
    explicit LoadEndListener(Journal& journal) : Engine::Mediator("listener"), journal(journal) {}
    std::vector<std::string> ListNotificationInterests() const override { return {Zeph::ZephEventType::SCENE_LOAD_END}; }
    void HandleNotification(const Engine::Notification&) override { journal.push_back("SCENE_LOAD_END"); }
    Journal& journal;
};

class SceneLoaderTest : public BundleTest::BundleFixture {
protected:
    void SetUp() override {
        Pack({{"Scenes/Town.scene", R"({"objects": [{"name": "Square"}]})"}});
        Boot();
        Kestrel::Game::Get()->RegisterMediator(std::make_shared<LoadEndListener>(journal));
        auto owned = std::make_unique<Zeph::SceneLoader>();
        // The raw pointer is taken while owned still holds the loader; the move below hands
        // ownership to the game.
        loader = owned.get();
        loader->init();
        Kestrel::Game::Get()->addObjToCreateList<Zeph::SceneLoader>(std::move(owned), false, true, false, false);
        // This scene needs no bundle: its callback puts one root object into the scene it is given
        // and returns true.
        engine->GetRuntime().GetScenes().Register("plain", [](Engine::Scene& scene) {
            Engine::Runtime::Get().GetWorld().CreateObject("Plain", nullptr, &scene);
            return true;
        });
    }
    Journal journal;
    Zeph::SceneLoader* loader = nullptr;
};

TEST_F(SceneLoaderTest, ASceneWithoutABundleLoadsRightAfterTheTransitScene) {
    int ends = 0;
    auto scene = std::make_shared<NotedScene>(journal, "plain", "");
    // Stands for the contents of the scene being left, which must be gone after the change.
    engine->GetWorld().CreateObject("Old");
    loader->ChangeScene(scene, [&] {
        ++ends;
        journal.push_back("end");
    });
    ASSERT_TRUE(FramesUntil([&] { return !loader->Changing(); }));
    // The end callback runs between the scene's enter and its loadEnd, and the notification comes
    // last.
    EXPECT_EQ(journal, (Journal{"plain:enter", "end", "plain:loadEnd", "SCENE_LOAD_END"}));
    EXPECT_EQ(engine->GetWorld().FindRootObject("Old"), nullptr);
    EXPECT_NE(engine->GetWorld().FindRootObject("Plain"), nullptr);
    // Three frames after the change, the callback and the notification must not have fired again,
    // while the current scene has had at least three updates.
    Frames(3);
    EXPECT_EQ(ends, 1);
    EXPECT_GE(scene->updates, 3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "SCENE_LOAD_END"), 1);
}

TEST_F(SceneLoaderTest, ABundledSceneLoadsFromItsBundleAndTheChangeIsTimedOnTheFrameClock) {
    // A quarter second is exact in binary, so the summed frame time stays a clean multiple: a
    // change of three frames would log 750.
    FrameTime(0.25f);
    auto town = std::make_shared<NotedScene>(journal, "Town", "Scenes/Town.scene");
    loader->ChangeScene(town);
    // The wall clock jumps years during the change; the loading time follows the frames only.
    engine->Platform().SetWallClock(Engine::DateTime::FromFields({2031, 1, 1, 0, 0, 0, 0}, Engine::DateTimeKind::Utc));
    ASSERT_TRUE(FramesUntil([&] { return !loader->Changing(); }));
    EXPECT_NE(engine->GetWorld().FindRootObject("Square"), nullptr);
    EXPECT_EQ(journal, (Journal{"Town:enter", "Town:loadEnd", "SCENE_LOAD_END"}));
    // A change has two hops, first to the transit scene named empty and then to the target, and
    // both are logged by name.
    EXPECT_TRUE(engine.Logged("切换场景:empty"));
    EXPECT_TRUE(engine.Logged("切换场景:Town"));
    // The change took a whole number of frames of 0.25 s.
    const auto line = std::find_if(log.begin(), log.end(), [](const auto& e) { return e.text.starts_with("资源加载时间："); });
    ASSERT_NE(line, log.end());
    // The number follows the prefix directly, and stoi stops at the first character that is no
    // digit, so text after it does no harm.
    const int ms = std::stoi(line->text.substr(std::string("资源加载时间：").size()));
    EXPECT_EQ(ms % 250, 0);
    EXPECT_GT(ms, 0);
    // Together the three checks admit 250, 500 and so on up to 9750. A time taken from the wall
    // clock would include the jump and break this bound.
    EXPECT_LT(ms, 10'000);

    // Leaving calls the old scene's exit; a second change while one runs is refused.
    journal.clear();
    loader->ChangeScene(std::make_shared<NotedScene>(journal, "plain", ""));
    // No frame has run since the call above, so that change is still under way.
    loader->ChangeScene(std::make_shared<NotedScene>(journal, "Town", "Scenes/Town.scene"));
    ASSERT_TRUE(FramesUntil([&] { return !loader->Changing(); }));
    // Town shows up by its exit alone: the refused request leaves no enter, and the change asked
    // for first completes.
    EXPECT_EQ(journal, (Journal{"Town:exit", "plain:enter", "plain:loadEnd", "SCENE_LOAD_END"}));
    const auto lines = engine.ConsoleLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("refused") != std::string::npos; }));
}

TEST_F(SceneLoaderTest, AnUnknownSceneLeavesTheSwitcherWaitingInTheTransitScene) {
    loader->ChangeScene(std::make_shared<NotedScene>(journal, "nowhere", ""));
    Frames(10);
    // A scene that does not load gets no hook at all, not even enter, and the transit scene stays
    // active.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(engine->GetWorld().ActiveScene().Name(), "empty");

    // A switcher waiting like this still accepts a new change, and the scene that did not load
    // gets no exit.
    loader->ChangeScene(std::make_shared<NotedScene>(journal, "plain", ""));
    ASSERT_TRUE(FramesUntil([&] { return !loader->Changing(); }));
    EXPECT_EQ(journal, (Journal{"plain:enter", "plain:loadEnd", "SCENE_LOAD_END"}));
}

TEST_F(SceneLoaderTest, GameManagerRegistersNoManagerForTypeMax) {
    auto& holder = engine->GetWorld().CreateObject("manager");
    auto& manager = holder.AddComponent<Zeph::GameManager>();
    // Set before a frame has run, so the two frames below already meet this type.
    manager._sceneType = Zeph::SceneType::TypeMax;
    Frames(2);
    EXPECT_EQ(manager.Manager(), nullptr);
    EXPECT_FALSE(Kestrel::Game::Get()->HasMediator(Zeph::SceneManager::NAME));
}

TEST_F(SceneLoaderTest, TheOlderSwitcherLoadsTheSceneOfAPathAndCallsItsEnd) {
    auto& holder = engine->GetWorld().CreateObject("switcher");
    // The component that carries out the load sits on this object, so the object has to survive
    // the replacement of the scene it was created in.
    engine->GetWorld().KeepAlive(holder);
    auto& older = holder.AddComponent<Kestrel::LoadScene>();
    int preEnd = 0, end = 0;
    Kestrel::LoadScene::preEndCallback = [&] { ++preEnd; };
    Kestrel::LoadScene::endCallback = [&] { ++end; };
    older.load(std::string(Zeph::ResourceMgr::RES_FOR_AB_PATH) + "Scenes/Town.scene");
    // The name is the last part of the path without its extension, and it is known as soon as load
    // returns, before a frame has run.
    EXPECT_EQ(Kestrel::LoadScene::_loadingScene, "Town");
    // The older switcher asks the bundle system directly; the scene must be known by name.
    engine->GetRuntime().GetTemplates().RegisterSceneFile(engine->GetRuntime().GetScenes(), "Town", "Scenes/Town.scene");
    ASSERT_TRUE(FramesUntil([&] { return !older.isLoading(); }));
    EXPECT_EQ(preEnd, 1);
    EXPECT_EQ(end, 1);
    EXPECT_NE(engine->GetWorld().FindRootObject("Square"), nullptr);
}

}  // namespace
