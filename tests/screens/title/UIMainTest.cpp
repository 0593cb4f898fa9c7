// The title menu on the sample package: which buttons it shows in which order, the keys that move and
// confirm, and where the captions go by language.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/loop/Game.h"
#include "core/startup/SetupConfig.h"
#include "core/startup/ZephEventType.h"
#include "data/localisation/LocalizationService.h"
#include "data/resources/FlipService.h"
#include "data/saves/SaveService.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/events/UIEventTrigger.h"
#include "screens/title/UIMain.h"
#include "ui/PanelFixture.h"
#include "ui/focus/UIInteractive.h"

namespace UITest {
namespace {

class UIMainTest : public PanelFixture {
protected:
    ~UIMainTest() override {
        if (SaveService::sInstance) {
            SaveService::SystemSave().OpenUIPlotTree = false;
            SaveService::Language(ELanguageName::简体中文);
        }
        FlipService::IsFlipping = false;
    }
    // The title as the main scene opens it, after its first frame and past the trigger debounce, which
    // counts from the start of the clock.
    UIMain& Title() {
        auto& title = dynamic_cast<UIMain&>(Open(UIName::UIMain));
        engine->StepUntil([&] { return Engine::Time::UnscaledTime() > title.TriggerTimeMin; }, 60);
        engine->Step();
        return title;
    }
    static Engine::SceneObject& Button(UIMain& title, const std::string& name) {
        return title.btnGrid->GetTransform().Find(name)->GetSceneObject();
    }
    // The shown buttons by row.
    static std::vector<std::string> Rows(UIMain& title) {
        std::vector<std::string> rows(4);
        for (UIInteractive* cell : title.btnGrid->GetSceneObject().GetComponentsInChildren<UIInteractive>())
            rows.at(static_cast<size_t>(cell->y)) = cell->GetSceneObject().Name();
        while (!rows.empty() && rows.back().empty()) rows.pop_back();
        return rows;
    }
    static std::string Focused(const UIMain& title) {
        const UIInteractive* now = title.NowUIInteractive();
        return now ? now->GetSceneObject().Name() : "none";
    }
    // Held for a few frames, as a finger does.
    void Press(Engine::KeyCode key) {
        engine->Platform().Script().PressKey(key);
        for (int i = 0; i < 3; ++i) engine->Step();
        engine->Platform().Script().ReleaseKey(key);
        engine->Step();
    }
};

TEST_F(UIMainTest, ALockedPlotTreeHidesContinueAndTheOthersCloseUp) {
    ASSERT_TRUE(ZephConfig::loadedSave);
    UIMain& title = Title();
    EXPECT_TRUE(title.loadedFlag);
    EXPECT_EQ(Rows(title), (std::vector<std::string>{"btnNew", "btnSetting", "btnExit"}));
    EXPECT_FALSE(Button(title, "btnContinue").ActiveInHierarchy());
    EXPECT_EQ(Focused(title), "btnNew");
}

TEST_F(UIMainTest, AnUnlockedPlotTreeShowsContinueAtItsIdsPlace) {
    SaveService::SystemSave().OpenUIPlotTree = true;
    UIMain& title = Title();
    EXPECT_EQ(Rows(title), (std::vector<std::string>{"btnNew", "btnContinue", "btnSetting", "btnExit"}));
}

// The settings page clears the saves at the title and asks for a refresh: the rows follow the save.
TEST_F(UIMainTest, ARefreshFollowsTheSaveWithoutWiringTheButtonsTwice) {
    SaveService::SystemSave().OpenUIPlotTree = true;
    UIMain& title = Title();
    const size_t clicks = Engine::UIEventTrigger::Get(Button(title, "btnNew")).onClick.size();
    SaveService::SystemSave().OpenUIPlotTree = false;
    Kestrel::Game::Notify(ZephEventType::UI_MAIN_REFRESH);
    EXPECT_EQ(Rows(title), (std::vector<std::string>{"btnNew", "btnSetting", "btnExit"}));
    EXPECT_EQ(Engine::UIEventTrigger::Get(Button(title, "btnNew")).onClick.size(), clicks);
}

// After a refresh the keys walk the buttons now shown; a focused button that went away hands the focus
// to the default one.
TEST_F(UIMainTest, AfterARefreshTheKeysWalkTheShownButtons) {
    struct Case {
        const char* what;
        bool unlockedBefore;
        int downsBefore;
        std::string focusedAfter;  // right after the refresh
        std::string belowIt;
    };
    const Case cases[] = {
        {"continue hidden under new game", true, 0, "btnNew", "btnSetting"},
        {"the focused continue hidden", true, 1, "btnNew", "btnSetting"},
        {"continue shown under new game", false, 0, "btnNew", "btnContinue"},
        {"the focused settings kept", false, 1, "btnSetting", "btnExit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveService::SystemSave().OpenUIPlotTree = c.unlockedBefore;
        UIMain& title = Title();
        for (int i = 0; i < c.downsBefore; ++i) Press(Engine::KeyCode::S);
        SaveService::SystemSave().OpenUIPlotTree = !c.unlockedBefore;
        Kestrel::Game::Notify(ZephEventType::UI_MAIN_REFRESH);
        EXPECT_EQ(Focused(title), c.focusedAfter);
        Press(Engine::KeyCode::S);
        EXPECT_EQ(Focused(title), c.belowIt);
        Service().CloseUI(UIName::UIMain);
    }
}

TEST_F(UIMainTest, ReturnOnTheFocusedNewGameEntersTheGameScene) {
    Title();
    engine->Platform().Script().PressKey(Engine::KeyCode::Return);
    EXPECT_TRUE(
        engine->StepUntil([&] { return engine->GetWorld().ActiveScene().Name() == "GameScene"; }, 300));
}

TEST_F(UIMainTest, KeyDownMovesTheFocusAndItsLook) {
    UIMain& title = Title();
    Engine::Transform& newWord = *Button(title, "btnNew").GetTransform().Find("word");
    EXPECT_FLOAT_EQ(newWord.LocalScale().x, UIMain::kWordPickScale);
    Press(Engine::KeyCode::S);
    EXPECT_EQ(Focused(title), "btnSetting");
    Engine::Transform& settingWord = *Button(title, "btnSetting").GetTransform().Find("word");
    EXPECT_FLOAT_EQ(newWord.LocalScale().x, UIMain::kWordScale);
    EXPECT_FLOAT_EQ(newWord.Find("shadow")->LocalPosition().x, 2);
    EXPECT_FLOAT_EQ(settingWord.LocalScale().x, UIMain::kWordPickScale);
    EXPECT_FLOAT_EQ(settingWord.Find("shadow")->LocalPosition().y, -3);
    // The caption takes the focus colour; its shadow, in a colour of its own, keeps it.
    const auto colour = [](Engine::Transform& t) {
        return t.GetSceneObject().GetComponent<Engine::UILabel>()->GetColor();
    };
    EXPECT_EQ(colour(settingWord), ZephConfig::uiLabelFocusColor);
    EXPECT_EQ(colour(newWord), ZephConfig::uiLabelNormalColor);
    EXPECT_EQ(colour(*settingWord.Find("shadow")), colour(*newWord.Find("shadow")));
}

// On touch devices the cells answer presses; the keys are not polled.
TEST_F(UIMainTest, OnAMobileDeviceTheKeysAreNotPolled) {
    auto setup = std::make_shared<SetupConfig>();
    setup->mobileMode = true;
    const auto desktop = std::exchange(ZephConfig::setupConfig, setup);
    UIMain& title = Title();
    const Engine::UIEventTrigger& wired = Engine::UIEventTrigger::Get(Button(title, "btnNew"));
    EXPECT_TRUE(wired.onClick.empty());
    EXPECT_EQ(wired.onPress.size(), 1u);
    EXPECT_EQ(wired.onRelease.size(), 1u);
    Press(Engine::KeyCode::S);
    EXPECT_EQ(Focused(title), "btnNew");
    Press(Engine::KeyCode::Return);
    engine->Step(30);
    EXPECT_FALSE(FlipService::IsFlipping);
    EXPECT_NE(engine->GetWorld().ActiveScene().Name(), "GameScene");
    ZephConfig::setupConfig = desktop;
}

// A flip under way (a fade to a new game, a scene change) swallows the trigger.
TEST_F(UIMainTest, ATriggerDuringAFlipIsIgnored) {
    Cache(UIName::UISystem, PanelTree(1, 10));
    UIMain& title = Title();
    FlipService::IsFlipping = true;
    title.OnTrigger(&Button(title, "btnSetting"));
    EXPECT_FALSE(Service().IsOpened(UIName::UISystem));
    FlipService::IsFlipping = false;
    title.OnTrigger(&Button(title, "btnSetting"));
    EXPECT_TRUE(Service().IsOpened(UIName::UISystem));
}

// Settings leads to a screen not built yet: the title says so in the log and stays usable,
// with no panel over it that nothing could close.
TEST_F(UIMainTest, SettingsOfAScreenNotBuiltLogsAndLeavesTheTitleUsable) {
    SaveService::SystemSave().OpenUIPlotTree = true;
    UIMain& title = Title();
    for (const auto& [button, screen] : {std::pair{"btnSetting", UIName::UISystem}}) {
        SCOPED_TRACE(button);
        while (Focused(title) != button) Press(Engine::KeyCode::S);
        engine->Step(31);  // past the trigger's debounce
        log.clear();
        Press(Engine::KeyCode::Return);
        EXPECT_EQ(Copies(UINameText(screen)), 0);
        EXPECT_TRUE(LoggedContaining("~~don't find uiTemplates " + UINameText(screen)));
    }
    Press(Engine::KeyCode::S);
    EXPECT_EQ(Focused(title), "btnExit") << "the keys still move";
}

// Exit asks first; Escape answers no and leaves the title as it was.
TEST_F(UIMainTest, EscapeClosesTheExitQuestionAndTheTitleGoesOn) {
    UIMain& title = Title();
    title.ExitGame();
    engine->Step();
    ASSERT_TRUE(UIService::IsGlobalOpen());
    Press(Engine::KeyCode::Escape);
    EXPECT_FALSE(UIService::IsGlobalOpen());
    EXPECT_EQ(Copies("UIGlobalTip"), 0);
    Press(Engine::KeyCode::S);
    EXPECT_EQ(Focused(title), "btnSetting");
}

struct CaptionCase {
    ELanguageName language;
    float continueX, settingX, exitX, anchorX;
};

class UIMainCaptionTest : public UIMainTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(UIMainCaptionTest, TheLanguageMovesTheCaptionsAndTheList) {
    const CaptionCase& c = GetParam();
    SaveService::SystemSave().OpenUIPlotTree = true;
    UIMain& title = Title();
    const float newX = title.wordNew->LocalPosition().x;
    const float gridX = title.btnGrid->GetTransform().LocalPosition().x;
    LocalizationService::Instance().ChangeLanguage(c.language);
    engine->Step();
    EXPECT_FLOAT_EQ(title.wordNew->LocalPosition().x, newX) << "new game stays";
    EXPECT_FLOAT_EQ(title.wordContinue->LocalPosition().x, c.continueX);
    EXPECT_FLOAT_EQ(title.wordSetting->LocalPosition().x, c.settingX);
    EXPECT_FLOAT_EQ(title.wordExit->LocalPosition().x, c.exitX);
    EXPECT_FLOAT_EQ(title.btnGrid->GetTransform().LocalPosition().x - gridX, c.anchorX + 245);
}

INSTANTIATE_TEST_SUITE_P(Languages, UIMainCaptionTest,
                         ::testing::Values(CaptionCase{ELanguageName::繁体中文, 0, 0, 0, -245},
                                           CaptionCase{ELanguageName::日语, 20, -36.5f, -41, -270},
                                           CaptionCase{ELanguageName::英语, -12, -12, -49, -245}));

}  // namespace
}  // namespace UITest
