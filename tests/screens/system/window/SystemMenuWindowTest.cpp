// The system menu in a window under the virtual display CI starts (xvfb-run): the settings page's window
// mode and size reach the window's drawable size, and its settings and key map pages are drawn. The
// frames are saved beside the test for a look.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "data/saves/SaveFiles.h"
#include "data/saves/SaveService.h"
#include "engine/ui/UIRoot.h"
#include "screens/setup/UIKeyMap.h"
#include "screens/setup/UISetUp.h"
#include "screens/system/UISystem.h"
#include "support/FramePixels.h"
#include "support/SampleWindow.h"
#include "ui/UIService.h"
#include "ui/widgets/popups/UILabelPopup.h"

namespace {

using namespace Zeph;
using EngineTest::PixelsNear;
using EngineTest::Rgb;

constexpr Rgb kPaper{245, 240, 227};
constexpr Rgb kNavy{7, 36, 80};
constexpr Rgb kFill{51, 115, 204};

class SystemMenuWindowTest : public EngineTest::SampleWindowTest {
protected:
    UISetUp* OpenSettings() {
        if (!BootPastLogo()) return nullptr;
        UIService::Instance().OpenUI(UIName::UIMain);
        auto* menu = dynamic_cast<UISystem*>(UIService::Instance().OpenUI(UIName::UISystem));
        if (!menu) return nullptr;
        Frames(40);
        return dynamic_cast<UISetUp*>(menu->uiChilds.at(UISystem::kSetUpTab).Get());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->RunFrame();
    }
    size_t Near(Rgb colour, std::array<float, 4> units) const {
        return PixelsNear(*platform, *UIService::Instance().UiRoot()->GetComponent<Engine::UIRoot>(), colour,
                          units);
    }
};

TEST_F(SystemMenuWindowTest, WindowModeAndSizeChangeTheDrawableSize) {
    ASSERT_TRUE(runtime);
    UISetUp* page = OpenSettings();
    ASSERT_TRUE(page);
    struct Step {
        UILabelPopup* list;
        std::string value;
        Engine::Resolution drawn;
    };
    const Engine::Resolution desktop{1920, 1080};
    const Step steps[] = {
        {page->windowModePopup.Get(), "窗口模式", {1600, 900}},
        {page->resolutionPopup.Get(), "1280x720", {1280, 720}},
        {page->windowModePopup.Get(), "全屏模式", desktop},
        {page->windowModePopup.Get(), "窗口模式", {1280, 720}},
        {page->resolutionPopup.Get(), "1366x768", {1366, 768}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.value);
        step.list->SetValue(step.value);
        Frames(4);
        EXPECT_EQ(platform->LastFrameSize(), step.drawn);
        EXPECT_EQ(platform->Window().DrawableSize(), step.drawn);
    }
    EXPECT_TRUE(platform->SaveLastFrame("system-menu-1366x768.png").ok());
}

TEST_F(SystemMenuWindowTest, TheSettingsAndKeyMapPagesAreDrawn) {
    ASSERT_TRUE(runtime);
    UISetUp* page = OpenSettings();
    ASSERT_TRUE(page);
    ASSERT_EQ(platform->LastFrameSize(), (Engine::Resolution{1920, 1080}));
    EXPECT_TRUE(platform->SaveLastFrame("system-menu-settings.png").ok());
    // The light sheet of the page, its dark captions in the left column and the music slider's fill.
    EXPECT_GT(Near(kPaper, {-800, 800, -400, 300}), 600000u);
    EXPECT_GT(Near(kNavy, {-780, -460, 140, 300}), 500u) << "the volume captions";
    EXPECT_GT(Near(kFill, {-470, -330, 245, 260}), 1000u) << "the music slider";

    // In English the captions still fit their rows.
    page->languagePopup->SetValue("English");
    Frames(3);
    EXPECT_TRUE(platform->SaveLastFrame("system-menu-settings-en.png").ok());
    EXPECT_GT(Near(kNavy, {-780, -460, 140, 300}), 500u) << "the English captions";

    // The player is on keyboard and mouse.
    ZephConfig::kbMouseActive = true;
    page->uiKeyMap->OpenUI();
    Frames(3);
    EXPECT_TRUE(platform->SaveLastFrame("system-menu-keymap.png").ok());
    EXPECT_GT(Near(kNavy, {-580, -540, 160, 200}), 1000u) << "the first key's icon";
    EXPECT_EQ(Near(kFill, {-470, -330, 245, 260}), 0u) << "the settings page is hidden";
    EXPECT_GT(Near(kNavy, {-470, -150, 60, 100}), 20u) << "the bound function beside shift";
    EXPECT_GT(Near(kPaper, {-800, 800, -400, 300}), 500000u);
    ZephConfig::kbMouseActive = false;

    // On the gamepad's layout X is its round blue button (shaded by the page): dark within, paper at the
    // corners of its place.
    ZephConfig::ActiveHandler(true);
    page->uiKeyMap->OpenUI();
    Frames(3);
    ZephConfig::ActiveHandler(false);
    EXPECT_TRUE(platform->SaveLastFrame("system-menu-keymap-pad.png").ok());
    const Rgb xButton{1, 16, 63};
    EXPECT_GT(Near(xButton, {-575, -545, -35, -5}), 300u) << "the X button";
    for (const auto& corner :
         {std::array<float, 4>{-588, -582, 2, 8}, std::array<float, 4>{-538, -532, -48, -42}})
        EXPECT_GT(Near(kPaper, corner), 20u) << "a corner beside the round button";
    SaveService::Language(ELanguageName::简体中文);
}

}  // namespace

namespace {

// What a settings file asks for is what the window starts with: its mode and size, the frame rate with
// vertical sync off, and the language.
TEST_F(SystemMenuWindowTest, AStoredSettingsFileIsAppliedAtStartUp) {
    ASSERT_TRUE(runtime);
    SystemSave stored;
    stored.windowMode = EWindowMode::窗口模式;
    stored.windowSize = EWindowSize::W1280x720;
    stored.language = ELanguageName::英语;
    stored.vSync = true;
    ASSERT_TRUE(SaveFiles::ExportSaveData(stored, SaveFiles::GetSaveFileName(SaveFiles::kSystem)));
    ASSERT_TRUE(BootPastLogo());
    // As the start-up does once the save has loaded.
    SaveService::Instance().SetScreen();
    Frames(4);
    EXPECT_EQ(platform->Window().DrawableSize(), (Engine::Resolution{1280, 720}));
    EXPECT_EQ(runtime->GetApplication().TargetFrameRate(), SaveService::kTargetFrameRate);
    EXPECT_EQ(runtime->GetApplication().VSyncCount(), 0) << "forced off on every load";
    EXPECT_EQ(SaveService::Language(), ELanguageName::英语);
    auto* menu = dynamic_cast<UISystem*>(UIService::Instance().OpenUI(UIName::UISystem));
    ASSERT_TRUE(menu);
    Frames(40);
    EXPECT_TRUE(platform->SaveLastFrame("system-menu-start-1280x720.png").ok());
    auto* page = dynamic_cast<UISetUp*>(menu->uiChilds.at(UISystem::kSetUpTab).Get());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->windowModePopup->Value(), "Window");
    EXPECT_EQ(page->resolutionPopup->Value(), "1280x720");
    SaveService::Language(ELanguageName::简体中文);
}

}  // namespace
