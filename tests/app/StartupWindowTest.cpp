// The window takes the settings save's mode and size once the save has loaded, once, and leaves alone
// what a damaged save does not name.

#include <gtest/gtest.h>

#include <string>

#include "app/BootScene.h"
#include "app/StartupWindow.h"
#include "data/saves/SaveServiceFixture.h"
#include "data/tables/TableFixture.h"

namespace Zeph {
namespace {

using Engine::Resolution;
using Engine::WindowMode;

// One pair of saved settings and the window it must lead to. `name` ends up in the test's name, so
// it has to be unique and free of spaces and dashes.
struct WindowCase {
    std::string name;
    EWindowMode savedMode;
    EWindowSize savedSize;
    WindowMode mode;
    Resolution size;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test beside the one from the save fixture.
class StartupWindowTest : public SaveServiceTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    Engine::HeadlessPlatform& Platform() { return engine->Platform(); }
};

TEST_P(StartupWindowTest, TheSavedWindowIsTakenOnceTheSaveHasLoaded) {
    const WindowCase& c = GetParam();
    App::CreateStartupWindow(engine->GetWorld());
    // Several steps before Start show that the window waits for the save: windowed at 1920 × 1080
    // is what it has until then.
    engine->Step(3);
    EXPECT_EQ(Platform().Mode(), WindowMode::Windowed);
    EXPECT_EQ(Platform().ScreenSize(), (Resolution{1920, 1080}));

    Start();
    // Written before the engine steps again, so the step below is the first to find a loaded save,
    // and it finds the case's values.
    SaveService::SystemSave().windowMode = c.savedMode;
    SaveService::SystemSave().windowSize = c.savedSize;
    engine->Step();
    EXPECT_EQ(Platform().Mode(), c.mode);
    EXPECT_EQ(Platform().ScreenSize(), c.size);

    // Later changes are the settings page's to apply.
    SaveService::SystemSave().windowMode = EWindowMode::无边框窗口模式;
    // No case expects this size, so taking the save a second time would show even in the
    // Borderless case, where the mode is the same.
    SaveService::SystemSave().windowSize = EWindowSize::W2560x1440;
    engine->Step(2);
    EXPECT_EQ(Platform().Mode(), c.mode);
    EXPECT_EQ(Platform().ScreenSize(), c.size);
}

// The last two cases cast numbers the enums do not name. Mode 7 leaves the window as it was while
// 1366 × 768 is still taken, and size 42 leaves 1920 × 1080, so one unknown setting must not hold
// back the other.
INSTANTIATE_TEST_SUITE_P(
    Saves, StartupWindowTest,
    ::testing::Values(
        WindowCase{
            "FullScreen", EWindowMode::全屏模式, EWindowSize::W1600x900, WindowMode::FullScreen, {1600, 900}},
        WindowCase{
            "Window", EWindowMode::窗口模式, EWindowSize::W1280x720, WindowMode::Windowed, {1280, 720}},
        WindowCase{"Borderless",
                   EWindowMode::无边框窗口模式,
                   EWindowSize::W1920x1200,
                   WindowMode::Borderless,
                   {1920, 1200}},
        WindowCase{"UnknownModeKeepsTheWindow",
                   static_cast<EWindowMode>(7),
                   EWindowSize::W1366x768,
                   WindowMode::Windowed,
                   {1366, 768}},
        WindowCase{"UnknownSizeKeepsTheSize",
                   EWindowMode::窗口模式,
                   static_cast<EWindowSize>(42),
                   WindowMode::Windowed,
                   {1920, 1080}}),
    [](const auto& info) { return info.param.name; });

class BootedWindow : public DataTest::TableFixture {
protected:
    BootedWindow() : TableFixture(EngineTest::GameEngine::SamplePackage()) {}
    // These flags are static and outlive the engine. Left set, loadedSave would end the wait of a
    // later test before its own save had loaded.
    ~BootedWindow() override {
        ZephConfig::loadedUI = ZephConfig::loadedFlip = ZephConfig::loadedSave = false;
    }
};

// A first start has the new settings record: full screen at 1600 × 900.
TEST_F(BootedWindow, TheBootSceneGivesTheWindowTheSettingsOfAFirstStart) {
    App::RegisterBootScene(engine->GetRuntime());
    engine->GetRuntime().GetScenes().LoadAsync(App::kBootScene);
    // The wait is bounded, so a boot that does not load its save fails the test here and the
    // window checks are not reached.
    ASSERT_TRUE(engine->StepUntil([] { return ZephConfig::loadedSave; }, 60));
    // As in the test above, the window changes on a step taken after the save is there, so one
    // more is needed.
    engine->Step();
    EXPECT_EQ(engine->Platform().Mode(), Engine::WindowMode::FullScreen);
    EXPECT_EQ(engine->Platform().ScreenSize(), (Resolution{1600, 900}));
}

}  // namespace
}  // namespace Zeph
