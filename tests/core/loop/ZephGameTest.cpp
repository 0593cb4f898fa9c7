/*
 * Boots the whole game on a headless engine and follows its start-up, then checks how scene
 * changes, pauses and input reach the running game. The fixture only creates the boot objects; the
 * first engine step runs the game's init, which registers the subsystems, and later steps let the
 * bundle system finish, after which the game reports ready and its state machine leaves "Init".
 * Tests therefore step the engine before they look at subsystems or states. The configuration is
 * static and shared by the tests in a process, so whatever a test changes has to be put back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/loop/BootObjects.h"
#include "core/startup/GameStateSystem.h"
#include "core/scenes/SceneLoader.h"
#include "core/tasks/TaskSystem.h"
#include "core/startup/ZephConfig.h"
#include "core/loop/ZephGame.h"
#include "core/startup/ZephGameStateNames.h"
#include "core/loop/ZephMain.h"
#include "data/bundles/AssetBundleSystem.h"
#include "data/resources/FlipService.h"
#include "data/localisation/LocalizationService.h"
#include "data/resources/ResourcePoolSystem.h"
#include "data/saves/SaveService.h"
#include "data/saves/SceneProxy.h"
#include "data/bundles/UpdateSystem.h"
#include "diagnostics/LogOutService.h"
#include "diagnostics/ZephCrashReport.h"
#include "engine/crash/CrashHandler.h"
#include "engine/scene/SceneObject.h"
#include "net/NetSystem.h"
#include "support/ConsoleCapture.h"
#include "ui/UIService.h"
#include "world/AudioSystem.h"

namespace {

using Zeph::ZephConfig;

// The first scene as the executable builds it, on the packaged sample data.
struct ZephGameTest : ::testing::Test {
    // The log subscription comes before the boot objects because creating them already writes
    // lines, the version among them, that a later subscriber would miss.
    ZephGameTest() {
        std::vector<std::string>& lines = engineLines;
        engine->GetRuntime().GetLog().Subscribe(
            [&lines](const Engine::LogEntry& e) { lines.push_back(e.text); });
        main = &Zeph::CreateBootObjects(engine->GetWorld());
    }
    // These flags are static and outlive the fixture; one left true would make the next test in
    // the process start as if that data were loaded.
    ~ZephGameTest() override {
        ZephConfig::loadedTable = ZephConfig::loadedLocalization = ZephConfig::loadedUI =
            ZephConfig::loadedFlip = ZephConfig::loadedSave = false;
        ZephConfig::showDebug = false;
    }
    // The cast is unchecked and the pointer is dereferenced, so the game must exist. That is why
    // the waiting conditions below test GetGame() before they call this.
    Zeph::ZephGame& Game() { return *static_cast<Zeph::ZephGame*>(main->GetGame()); }
    // Looks the state machine up by its base class and returns the first active state of the list,
    // or an empty string if none is. The lookup is not checked for null, so call this only after
    // the game has registered its subsystems.
    std::string Leaf() {
        auto* logic = Game().findObject<Kestrel::GameLogic>();
        for (const char* n : {"Init", "Init_UpdateRes", "Init_Load", "Login", "Start"})
            if (logic->Machine()->selfGetCurrState(n)) return n;
        return {};
    }
    // Matches whole lines of the runtime's own log, so a line with anything added before or after
    // does not count.
    bool EngineLogged(const std::string& line) const {
        return std::find(engineLines.begin(), engineLines.end(), line) != engineLines.end();
    }

    // Declared before the engine, and so destroyed after it: the log subscription holds a
    // reference to this list for as long as the engine can write to it.
    std::vector<std::string> engineLines;
    EngineTest::GameEngine engine{1.0f / 60.0f, EngineTest::GameEngine::SamplePackage()};
    Zeph::ZephMain* main = nullptr;
};

// The checks fall in two stages. Those before the step cover what creating the boot objects does
// by itself; those after it cover the game's init, which waits for the entry object's first frame.
TEST_F(ZephGameTest, BootReadsTheSetupRegistersTheEightSubsystemsAndWaitsInInit) {
    ASSERT_NE(main->GetGame(), nullptr);
    EXPECT_TRUE(EngineLogged("版本：0.1.0"));
    EXPECT_TRUE(engine.Logged("Logger Init"));
    EXPECT_TRUE(Kestrel::KSLogger::Enable());  // the sample setup is a test build
    EXPECT_EQ(Engine::Runtime::Get().GetApplication().SleepTimeout(), 0);
    EXPECT_TRUE(Zeph::ZephMain::audioParent);
    EXPECT_TRUE(Zeph::ZephMain::goParent);
    engine->Step();  // the entry object's first frame: ZephGame.init
    Zeph::ZephGame& game = Game();
    EXPECT_NE(game.findObject<Zeph::GameStateSystem>(), nullptr);
    EXPECT_NE(game.findObject<Zeph::TaskSystem>(), nullptr);
    EXPECT_NE(game.findObject<Zeph::AssetBundleSystem>(), nullptr);
    // The network system is asked through its singleton, and a running send thread shows that its
    // init was called, not just that it was registered.
    EXPECT_TRUE(Zeph::NetSystem::Get().SendThreadRunning());
    EXPECT_NE(game.findObject<Zeph::SceneLoader>(), nullptr);
    EXPECT_NE(game.findObject<Zeph::AudioSystem>(), nullptr);
    EXPECT_NE(game.findObject<Zeph::ResourcePoolSystem>(), nullptr);
    EXPECT_NE(game.findObject<Zeph::UpdateSystem>(), nullptr);
    EXPECT_NE(game.RetrieveProxyAs<Zeph::SceneProxy>("SceneProxy"), nullptr);
    EXPECT_TRUE(game.HasCommand("LANGUAGE_SET"));
    EXPECT_EQ(Engine::Runtime::Get().GetApplication().Orientation(), Engine::ScreenOrientation::AutoRotation);
    EXPECT_EQ(Leaf(), "Init");
    EXPECT_FALSE(game.isReady());  // until the bundle system has read its dependency file
}

TEST_F(ZephGameTest, InitCompletionCreatesTheServicesAndTheStartUpWalksToStart) {
    // The bundle system reads the packaged "dep.all" and then completes the start-up.
    ASSERT_TRUE(engine->StepUntil([&] { return main->GetGame() && Game().isReady(); }, 20));
    EXPECT_TRUE(Zeph::LogOutService::sInstance);
    EXPECT_TRUE(Zeph::LocalizationService::sInstance);
    EXPECT_TRUE(Zeph::SaveService::sInstance);
    EXPECT_TRUE(Zeph::UIService::sInstance);
    EXPECT_TRUE(Zeph::FlipService::sInstance);
    EXPECT_TRUE(ZephConfig::loadedUI);
    EXPECT_FALSE(Engine::CrashHandler::Installed());  // desktop: no crash reporting
    ASSERT_TRUE(engine->StepUntil([&] { return Leaf() == "Login"; }, 5));
    // The line ends in a measured time, so only its start is compared. A count of one shows that
    // the configuration was loaded once, although the wait may have run for many frames.
    int costLines = 0;
    for (const auto& line : engine.ConsoleLines())
        costLines += line.starts_with("load All Config Complete!cost time = ");
    EXPECT_EQ(costLines, 1);
    // The test raises these flags by hand instead of waiting for the loads. The one for the UI is
    // not among them, because the start-up has already raised it by itself.
    ZephConfig::loadedTable = ZephConfig::loadedLocalization = ZephConfig::loadedFlip = true;
    engine->Step(2);
    EXPECT_EQ(Leaf(), "Start");
    EXPECT_TRUE(EngineLogged("OpenUI:UIAnimationLogo"));
}

// The comparison goes by position, so a subsystem added, dropped or moved fails here. TaskSystem
// is the only one registered without a call to its init.
TEST_F(ZephGameTest, TheEightSubsystemsRegisterInTheirOrderWithTheirCalls) {
    engine->Step();
    // Every one of them ticks each frame; none asks for physics steps or after-frame calls.
    const std::vector<std::pair<std::string, bool>> expected = {
        {"Zeph.GameStateSystem", true}, {"Zeph.TaskSystem", false},   {"Zeph.AssetBundleSystem", true},
        {"Zeph.NetSystem", true},       {"Zeph.SceneLoader", true},   {"Zeph.AudioSystem", true},
        {"Zeph.ResourcePoolSystem", true}, {"Zeph.UpdateSystem", true}};
    const auto registered = Game().Registrations();
    // Must stop the test on a mismatch, since the loop indexes both lists by the expected length.
    ASSERT_EQ(registered.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(registered[i].typeName, expected[i].first);
        EXPECT_EQ(registered[i].isInit, expected[i].second);
        EXPECT_TRUE(registered[i].isUpdate);
        EXPECT_FALSE(registered[i].isFixUpdate);
        EXPECT_FALSE(registered[i].isLateUpdate);
    }
}

// The keep-alive scene has other roots too, so they are filtered by name and stay in the order the
// scene lists them. A service that is missing or created twice fails the comparison as well.
TEST_F(ZephGameTest, TheServicesAreCreatedInTheirOrder) {
    ASSERT_TRUE(engine->StepUntil([&] { return main->GetGame() && Game().isReady(); }, 20));
    const std::vector<std::string> services = {"LogOutService", "LocalizationService", "SaveService",
                                               "UIService", "FlipService"};
    std::vector<std::string> created;
    for (const Engine::SceneObject* root : engine->GetWorld().KeepAliveScene().RootObjects())
        if (std::find(services.begin(), services.end(), root->Name()) != services.end())
            created.push_back(root->Name());
    EXPECT_EQ(created, services);
}

// The two added objects stand for a playing sound and a pooled object. Each hangs below a parent
// that must survive the change, and each is held through a Ref, which turns empty if its object is
// destroyed. The scene called "other" loads nothing: its loader just reports success.
TEST_F(ZephGameTest, AudioAndGoCacheLiveThroughSceneChanges) {
    Engine::World& world = engine->GetWorld();
    Engine::Ref<Engine::SceneObject> sound(&world.CreateObject("sound", Zeph::ZephMain::audioParent.Get()));
    Engine::Ref<Engine::SceneObject> pooled(&world.CreateObject("pooled", Zeph::ZephMain::goParent.Get()));
    Engine::Runtime::Get().GetScenes().Register("other", [](Engine::Scene&) { return true; });
    auto load = Engine::Runtime::Get().GetScenes().LoadAsync("other");
    ASSERT_TRUE(engine->StepUntil([&] { return load->IsDone(); }, 10));
    engine->Step();
    EXPECT_TRUE(Zeph::ZephMain::audioParent);
    EXPECT_TRUE(Zeph::ZephMain::goParent);
    EXPECT_TRUE(sound);
    EXPECT_TRUE(pooled);
}

TEST_F(ZephGameTest, MobileModeStartsCrashReportingWithTheServiceSettings) {
    // Crash reporting starts once per process, so this runs in a process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in a child process, so neither mobileMode nor the crash handler leaks into
    // the other tests. The mode and the ids are set before the first step, ahead of the start-up
    // that uses them. Only the exit code comes back, so the conditions are gathered into one flag:
    // 0 means the game became ready and an agent runs with the handler installed, debug mode off
    // and the Android id chosen.
    EXPECT_EXIT(
        {
            ZephConfig::setupConfig->mobileMode = true;
            Zeph::ZephCrashReport::settings.appId_Android = "android-id";
            Zeph::ZephCrashReport::settings.appId_IOS = "ios-id";
            const bool ready = engine->StepUntil([&] { return main->GetGame() && Game().isReady(); }, 20);
            const Zeph::ZephFaultAgent* agent = Zeph::ZephCrashReport::Agent();
            const bool started = ready && agent && Engine::CrashHandler::Installed() && !agent->DebugMode() &&
                                 agent->AppId() == "android-id";
            // The child ends without its destructors, so it clears its own folder first.
            std::error_code ignored;
            std::filesystem::remove_all(engine.persistent.Path(), ignored);
            std::_Exit(started ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(ZephGameTest, PauseOfTheApplicationReachesTheGame) {
    engine->Step();
    // Scheduling only queues the pause; the next step delivers it. The step before creates a
    // running game to receive it, and the step after the second call shows that a paused game
    // still hears the resume.
    engine->Platform().SchedulePause(true);
    engine->Step();
    EXPECT_TRUE(Game().IsPause());
    EXPECT_TRUE(engine.Logged("Game is Pause = True"));
    engine->Platform().SchedulePause(false);
    engine->Step();
    EXPECT_TRUE(engine.Logged("Game is Pause = False"));
}

// The scripted keys and fingers are seen frame by frame, so each change needs a step before the
// next. Without the step after a release, the following press could not count as a new one.
TEST_F(ZephGameTest, DebugTogglesFollowTheDeviceAndTheSetup) {
    engine->Step();
    auto& script = engine->Platform().Script();
    auto& setup = *ZephConfig::setupConfig;
    // Desktop without allowDebug: Right Shift does nothing.
    script.PressKey(Engine::KeyCode::RightShift);
    engine->Step();
    script.ReleaseKey(Engine::KeyCode::RightShift);
    engine->Step();
    EXPECT_FALSE(ZephConfig::showDebug);
    setup.allowDebug = true;
    script.PressKey(Engine::KeyCode::RightShift);
    engine->Step();
    EXPECT_TRUE(ZephConfig::showDebug);
    engine->Step(2);  // held: no second flip
    EXPECT_TRUE(ZephConfig::showDebug);
    script.ReleaseKey(Engine::KeyCode::RightShift);
    engine->Step();

    // Mobile: three fingers landing in one frame flip once; keeping them down does not flip again.
    setup.mobileMode = true;
    for (int finger = 0; finger < 3; ++finger) script.BeginTouch(finger, {100.0f * finger, 100});
    engine->Step();
    // The shift key had left the flag true, so one flip makes it false; a second flip while the
    // fingers stay down would show as true again.
    EXPECT_FALSE(ZephConfig::showDebug);
    engine->Step(3);
    EXPECT_FALSE(ZephConfig::showDebug);
    // The old fingers must be gone before the next attempt, or the two that follow would already
    // make more than three.
    for (int finger = 0; finger < 3; ++finger) script.EndTouch(finger);
    engine->Step(2);
    script.BeginTouch(7, {1, 1});
    script.BeginTouch(8, {2, 2});
    engine->Step();
    script.BeginTouch(9, {3, 3});  // the third finger lands a frame later: no flip
    engine->Step();
    EXPECT_FALSE(ZephConfig::showDebug);
    // The fixture's destructor resets showDebug but not the setup, so the test puts back both
    // switches itself.
    setup.mobileMode = false;
    setup.allowDebug = false;
}

TEST_F(ZephGameTest, TheLeftButtonSwapsTheCursorPictures) {
    // The first picture is the normal cursor and the second the one shown while the button is
    // held. Their pixel data is empty because only the names are compared.
    main->cursors = {std::make_shared<Engine::Texture>("Cursors/normal.png", std::vector<uint8_t>{}, 32, 32),
                     std::make_shared<Engine::Texture>("Cursors/held.png", std::vector<uint8_t>{}, 32, 32)};
    engine->Step();
    auto& script = engine->Platform().Script();
    script.PressMouseButton(0);
    engine->Step();
    // This is a reference to the input's own cursor record, so the check after the release sees
    // the new picture without asking again.
    const auto& cursor = Engine::Runtime::Get().GetInput().Cursor();
    EXPECT_EQ(cursor.image, "Cursors/held.png");
    EXPECT_FLOAT_EQ(cursor.hotspot.x, 12.0f);
    EXPECT_FLOAT_EQ(cursor.hotspot.y, 19.0f);
    EXPECT_FALSE(ZephConfig::handlerActive);
    script.ReleaseMouseButton(0);
    engine->Step();
    EXPECT_EQ(cursor.image, "Cursors/normal.png");
}

}  // namespace
