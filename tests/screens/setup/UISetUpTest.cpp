// The settings page of the system menu: what it offers at the title and in the game, settings taking
// effect at once, when the settings save is written, clearing the saves, the gamepad's slider editing
// and what may close the menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/saves/SaveFiles.h"
#include "screens/setup/UIKeyMap.h"
#include "screens/setup/UISetUp.h"
#include "screens/system/SystemFixture.h"
#include "screens/title/UIMain.h"
#include "ui/UIGlobalTip.h"
#include "ui/focus/UIInteractive.h"
#include "ui/widgets/popups/UILabelPopup.h"

namespace SystemTest {
namespace {

using Engine::GamepadButton;

// Drives the settings page inside the system menu and checks where each setting ends up: the
// settings save, the window, the widgets' texts and the written file. OpenPage builds the title or
// in-game situation, the test changes widgets directly or by gamepad, and CloseMenu sets off the
// write that SettingsWrites counts in the log. The log therefore has to be cleared after the setup
// and before the closing. Page references hold only until the menu is closed.
class UISetUpTest : public SystemFixture {
protected:
    // The gamepad flag is static and would otherwise stay on for the next test.
    ~UISetUpTest() override { ZephConfig::ActiveHandler(false); }

    static UISetUp& Page(UISystem& menu) {
        auto* page = dynamic_cast<UISetUp*>(menu.uiChilds.at(UISystem::kSetUpTab).Get());
        // A throw ends the test cleanly where an ASSERT could not, because the function returns a
        // reference.
        if (!page) throw std::runtime_error("no settings page");
        return *page;
    }
    // Opens the menu at the title (the title menu under it) or in the game.
    UISetUp& OpenPage(bool atTitle) {
        // What the page offers depends on the title menu being open beneath it, so that is opened
        // and given a frame before the system menu.
        if (atTitle) Open(UIName::UIMain);
        engine->Step();
        return Page(OpenMenu());
    }
    void CloseMenu() {
        // The menu must be open, as the looked-up panel is used without a check. The two frames
        // let the closing and what it sets off take place.
        Service().GetUIBaseByName(UIName::UISystem)->Close(nullptr);
        engine->Step(2);
    }
    int SettingsWrites() const {
        // Counts over the whole log, so a caller clears it first to see only the writes of one
        // closing.
        return static_cast<int>(std::count_if(
            log.begin(), log.end(), [](const auto& e) { return e.text.starts_with("游戏系统存档"); }));
    }
    static UIInteractive& Cell(UISetUp& page, const std::string& name, int nth = 0) {
        // The count goes down only on a matching name, because && stops before it otherwise. With
        // nth = 1 the first match compares 1 and leaves 0, and the second match is returned.
        for (const auto& cell : page.interactives)
            if (cell && cell->GetSceneObject().Name() == name && nth-- == 0) return *cell;
        throw std::runtime_error("no cell " + name);
    }
    void ConfirmTip() {
        auto tips = engine->GetWorld().FindObjectsOfType<UIGlobalTip>();
        // Exactly one tip may be open, or front() could confirm the wrong one or read an empty
        // list. A failure here leaves only this helper, and the test goes on.
        ASSERT_EQ(tips.size(), 1u);
        tips.front()->ConfirmAct();
        engine->Step(2);
    }
};

TEST_F(UISetUpTest, TheTitleOffersClearingAndLanguagesTheGameNeither) {
    // Both situations run in one test, so each pass closes the menu and the title at its end; a
    // title left open would make the second pass look like the first.
    for (bool atTitle : {true, false}) {
        SCOPED_TRACE(atTitle ? "title" : "game");
        UISetUp& page = OpenPage(atTitle);
        EXPECT_EQ(page.disableClear, !atTitle);
        EXPECT_EQ(page.GetTransform().Find("clear")->GetSceneObject().ActiveSelf(), atTitle);
        EXPECT_EQ(page.languagePopup->enableFlag(), atTitle);
        // At the title all 13 languages are listed; in the game the list shrinks to a single entry
        // and is disabled.
        EXPECT_EQ(page.languagePopup->items.size(), atTitle ? 13u : 1u);
        // The row's caption is a sibling of the list, reached through their parent, and is greyed
        // together with it.
        const auto* rowLabel = page.languagePopup->GetTransform()
                                   .Parent()
                                   ->Find("label")
                                   ->GetSceneObject()
                                   .GetComponent<Engine::UILabel>();
        EXPECT_EQ(rowLabel->GetColor() == ZephConfig::uiDisableColor, !atTitle);
        EXPECT_EQ(page.contactLabel->GetTransform().LocalPosition() == (Engine::Vector3{100, -10, 0}),
                  !atTitle);
        if (!atTitle) {
            // With the clear button hidden, the focus links must skip it and lead to the home
            // cell, or the gamepad would run into a hidden target.
            EXPECT_EQ(Cell(page, "window").right.Get(), &Cell(page, "home"));
            EXPECT_EQ(Cell(page, "keyMap").down.Get(), &Cell(page, "home"));
        }
        CloseMenu();
        Service().CloseUI(UIName::UIMain);
        engine->Step(2);
    }
}

TEST_F(UISetUpTest, ClosingWritesTheSettingsOnlyAfterAChangeWithTheSaveAnimation) {
    OpenPage(false);
    // Opening may log entries of its own, so counting starts here.
    log.clear();
    CloseMenu();
    EXPECT_EQ(SettingsWrites(), 0) << "nothing changed";

    UISetUp& page = OpenPage(false);
    page.volumeBgm->SetValue(0.8f);
    EXPECT_FLOAT_EQ(SaveService::SystemSave().volumeBgm, 0.8f) << "at once";
    EXPECT_EQ(page.volumeBgmValue->Text(), "0.8");
    // Cleared after the change and before the closing, so the one write counted is the closing's.
    log.clear();
    CloseMenu();
    EXPECT_EQ(SettingsWrites(), 1);
    EXPECT_TRUE(Service().IsOpened(UIName::UIAnimationSave));
    // Reads the file back instead of trusting the save in memory, which already held 0.8 before
    // anything was written.
    const auto written =
        SaveFiles::ImportSaveData<SystemSave>(SaveFiles::GetSaveFileName(SaveFiles::kSystem));
    ASSERT_TRUE(written);
    EXPECT_FLOAT_EQ(written->volumeBgm, 0.8f);
}

TEST_F(UISetUpTest, WindowModeAndSizeReachTheWindowAtOnceAndTheSizeListOnlyForAWindow) {
    UISetUp& page = OpenPage(true);
    struct Row {
        std::string list, value;
        Engine::WindowMode mode;
        Engine::Resolution size;
        bool sizes;
    };
    // The rows build on each other, so their order matters. The size chosen in the second row,
    // 1280x720, is kept through full screen and borderless, and the unknown mode in the last row
    // leaves the borderless window as it was.
    const std::vector<Row> rows{
        {"mode", "窗口模式", Engine::WindowMode::Windowed, {1600, 900}, true},
        {"size", "1280x720", Engine::WindowMode::Windowed, {1280, 720}, true},
        {"mode", "全屏模式", Engine::WindowMode::FullScreen, {1280, 720}, false},
        {"mode", "无边框窗口模式", Engine::WindowMode::Borderless, {1280, 720}, false},
        {"mode", "no such mode", Engine::WindowMode::Borderless, {1280, 720}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        (row.list == "mode" ? page.windowModePopup : page.resolutionPopup)->SetValue(row.value);
        EXPECT_EQ(engine->Platform().Mode(), row.mode);
        EXPECT_EQ(engine->Platform().ScreenSize(), row.size);
        EXPECT_EQ(page.resolutionPopup->enableFlag(), row.sizes);
    }
    EXPECT_TRUE(page.hasChange());
}

// The gamepad walks the right column through the size list, opens it only for a window, and picks the
// size below the current one.
TEST_F(UISetUpTest, TheGamepadReachesTheSizeListAndPicksASizeInAWindow) {
    ZephConfig::ActiveHandler(true);
    UISetUp& page = OpenPage(true);
    const auto focused = [&page] { return std::string(page.NowUIInteractive()->GetSceneObject().Name()); };
    ASSERT_TRUE(page.NowUIInteractive());
    struct Move {
        GamepadButton button;
        std::string to;
    };
    // Goes down the column to the key map row and back up two, which shows the size row is reached
    // from both sides and leaves the focus on it for the next steps.
    const std::vector<Move> walk{
        {GamepadButton::DpadRight, "window"},  {GamepadButton::DpadDown, "resolution"},
        {GamepadButton::DpadDown, "language"}, {GamepadButton::DpadDown, "keyMap"},
        {GamepadButton::DpadUp, "language"},   {GamepadButton::DpadUp, "resolution"}};
    for (const Move& move : walk) {
        Press({move.button});
        EXPECT_EQ(focused(), move.to);
    }
    ASSERT_EQ(focused(), "resolution");
    // Past the page's half-second debounce of uses.
    const auto confirm = [this] {
        engine->Step(40);
        Press({GamepadButton::A});
    };
    confirm();
    EXPECT_FALSE(page.resolutionPopup->IsOpen()) << "full screen has no size to choose";

    // Only in a window does the list open. It starts at 1600x900, so one step down lands on
    // 1680x1050.
    page.windowModePopup->SetValue("窗口模式");
    ASSERT_EQ(page.resolutionPopup->Value(), "1600x900");
    confirm();
    ASSERT_TRUE(page.resolutionPopup->IsOpen());
    Press({GamepadButton::DpadDown});
    // Waits out the debounce again, since the confirm that opened the list was a use as well.
    confirm();
    EXPECT_FALSE(page.resolutionPopup->IsOpen());
    EXPECT_EQ(page.resolutionPopup->Value(), "1680x1050");
    EXPECT_EQ(page.systemSave->windowSize, EWindowSize::W1680x1050);
    EXPECT_EQ(engine->Platform().ScreenSize(), (Engine::Resolution{1680, 1050}));
    EXPECT_EQ(focused(), "resolution") << "back on the row";
}

TEST_F(UISetUpTest, ClearingTheSavesWritesNoSettingsWithinASecondAndTheTitleLosesContinue) {
    // Switched on so that the clearing has something visible to reset.
    SaveService::SystemSave().OpenUIPlotTree = true;
    UISetUp& page = OpenPage(true);
    auto* title = dynamic_cast<UIMain*>(Service().GetUIBaseByName(UIName::UIMain));
    ASSERT_TRUE(title);
    // Sets the title's buttons up again so that Continue is shown before the clearing; otherwise
    // its absence afterwards would prove nothing.
    title->InitButton(false);
    ASSERT_TRUE(title->GetTransform().Find("btnGrid/btnContinue")->GetSceneObject().ActiveSelf());
    // This only asks; the saves are cleared when the tip that appears a frame later is confirmed.
    page.HandleClearSave();
    engine->Step();
    ConfirmTip();
    EXPECT_FALSE(SaveService::SystemSave().OpenUIPlotTree);
    EXPECT_FALSE(title->GetTransform().Find("btnGrid/btnContinue")->GetSceneObject().ActiveSelf());
    log.clear();
    CloseMenu();
    EXPECT_EQ(SettingsWrites(), 0) << "within a second of the clearing";
    // The write is put off, not dropped: the flag stays set for a later save.
    EXPECT_TRUE(SaveService::Instance().saveSystemFlag) << "the next moment writes it";

    // The title's focus walk still reaches every shown button.
    std::vector<std::string> walked;
    for (int i = 0; i < 4; ++i) {
        // The name is taken before each key press, so four readings cover three moves. The
        // repeated btnExit shows that the walk stops at the last button instead of wrapping round.
        walked.push_back(std::string(title->NowUIInteractive()->GetSceneObject().Name()));
        Press({}, {Engine::KeyCode::S});
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"btnNew", "btnSetting", "btnExit", "btnExit"}));
}

TEST_F(UISetUpTest, AHeldDirectionStepsAnEditedSliderFasterAndFaster) {
    ZephConfig::ActiveHandler(true);
    UISetUp& page = OpenPage(false);
    // From zero each step up shows as a changed value, which is how the loop below notices steps.
    page.volumeBgm->SetValue(0);
    UIInteractive& slider = Cell(page, "slider");
    page.SetNowUIInteractive(&slider, false);
    page.EnableSlider(slider, true);
    // While a slider is edited, left and right change its value, so they must not move the focus
    // to another cell.
    EXPECT_TRUE(page.forbiddenCrossMove);
    Devices().PressButton(GamepadButton::DpadRight);
    // The wait starts at half a second and shrinks by 0.01 s every frame held, down to 0.1 s.
    std::vector<int> stepFrames;
    float last = 0;
    for (int frame = 0; frame < 150; ++frame) {
        engine->Step(1, 1.0f / 60);
        // Records the frames in which the value changed. Once the slider is at its top nothing
        // changes any more, so the list ends with the last real step.
        if (page.volumeBgm->Value() != last) stepFrames.push_back(frame);
        last = page.volumeBgm->Value();
    }
    Devices().ReleaseButton(GamepadButton::DpadRight);
    // Six steps give five gaps; with fewer than three, gaps.size() - 3 would wrap round, being
    // unsigned.
    ASSERT_GE(stepFrames.size(), 6u);
    EXPECT_LE(stepFrames[0], 1) << "the first step at once";
    std::vector<int> gaps;
    for (size_t i = 1; i < stepFrames.size(); ++i) gaps.push_back(stepFrames[i] - stepFrames[i - 1]);
    // After n held frames the wait is 0.5 - 0.01n seconds and n/60 seconds have passed. They meet
    // at n = 18.75, so the step falls on frame 19.
    EXPECT_EQ(gaps.front(), 19) << "0.5 s less what the held frames took off";
    EXPECT_LT(gaps[1], gaps[0]) << "ever faster";
    // At the shortest wait, 0.1 s is 6 frames at 60 a second, or 7 when rounding misses by a hair;
    // 6.5 with a tolerance of 0.5 takes both.
    for (size_t i = gaps.size() - 3; i < gaps.size(); ++i)
        EXPECT_NEAR(gaps[i], 6.5, 0.5) << "one step per 0.1 s at the end";
    EXPECT_FLOAT_EQ(page.volumeBgm->Value(), 1) << "up to the top";
    // Equal to its own first three characters means no longer than three, as "1.0" is; a text like
    // "0.30000001" would fail.
    EXPECT_EQ(page.volumeBgmValue->Text(), page.volumeBgmValue->Text().substr(0, 3)) << "one decimal";
}

TEST_F(UISetUpTest, WithAGamepadCancelFirstClosesTheListOrEndsTheEditingAndTheKeyMapPageHoldsTheMenu) {
    ZephConfig::ActiveHandler(true);
    UISetUp& page = OpenPage(true);
    page.windowModePopup->Click();
    ASSERT_TRUE(page.windowModePopup->IsOpen());
    // The same button is pressed in each state in turn: it closes an open list, then ends slider
    // editing, then is refused by the key map page, and closes the menu only when none of these is
    // in its way.
    Press({GamepadButton::Start});
    EXPECT_FALSE(page.windowModePopup->IsOpen());
    EXPECT_TRUE(Service().IsOpened(UIName::UISystem)) << "the menu key only closed the list";

    UIInteractive& slider = Cell(page, "slider");
    page.EnableSlider(slider, true);
    Press({GamepadButton::Start});
    EXPECT_FALSE(slider.editable());
    EXPECT_TRUE(Service().IsOpened(UIName::UISystem));

    page.uiKeyMap->OpenUI();
    ASSERT_TRUE(page.uiKeyMap->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(page.GetSceneObject().ActiveSelf());
    Press({GamepadButton::Start});
    EXPECT_TRUE(Service().IsOpened(UIName::UISystem)) << "the key map page refuses";
    Press({GamepadButton::B});
    EXPECT_FALSE(page.uiKeyMap->GetSceneObject().ActiveSelf()) << "its own cancel goes back";
    EXPECT_TRUE(page.GetSceneObject().ActiveSelf());
    Press({GamepadButton::Start});
    // The menu takes some frames to close.
    engine->Step(30);
    EXPECT_FALSE(Service().IsOpened(UIName::UISystem));
}

TEST_F(UISetUpTest, SettingsSurviveARestartAndAreShownAgain) {
    {
        UISetUp& page = OpenPage(true);
        page.languagePopup->SetValue("English");
        page.volumeBgm->SetValue(0.3f);
        page.volumeEffect->SetValue(0.9f);
        // Flips the toggle the way a click on its cell would, by handing over the cell's object.
        page.Trigger(&Cell(page, "auto").GetSceneObject());
        EXPECT_EQ(SaveService::Language(), ELanguageName::英语) << "at once";
        CloseMenu();
        Service().CloseUI(UIName::UIMain);
        engine->Step(2);
    }
    // Quit and start again: a new save service reads what the old one wrote.
    SaveService::Instance().OnApplicationQuit();
    // Destroying the service drops the settings held in memory, so the values below can come only
    // from the file.
    engine->GetWorld().DestroyImmediate(SaveService::Instance().GetSceneObject());
    SaveService::SystemSave();  // recreated
    // Fetched anew, because a reference from before would point into the destroyed service.
    const SystemSave& read = SaveService::SystemSave();
    EXPECT_EQ(read.language, ELanguageName::英语);
    EXPECT_FLOAT_EQ(read.volumeBgm, 0.3f);
    EXPECT_FLOAT_EQ(read.volumeEffect, 0.9f);
    EXPECT_TRUE(read.autoDialog);

    UISetUp& page = OpenPage(true);
    EXPECT_FLOAT_EQ(page.volumeBgm->Value(), 0.3f);
    EXPECT_EQ(page.volumeBgmValue->Text(), "0.3");
    EXPECT_EQ(page.volumeEffectValue->Text(), "0.9");
    EXPECT_EQ(page.languagePopup->Value(), "English");
    EXPECT_TRUE(UISetUp::ToggleValue(page.autoDialog.Get()));
    // Skip was not touched, so it must still be off; this catches a mix-up between the two
    // toggles.
    EXPECT_FALSE(UISetUp::ToggleValue(page.skipDialog.Get()));
}

// Needs no fixture, as the text and link functions are static and work on their arguments alone.
TEST(UISetUpContact, TheCopiedTextIsWhatFollowsTheOneColon) {
    struct Row {
        std::string label;
        ELanguageName language;
        std::string copied;
    };
    // Text after the colon is returned without the spaces around it. With two colons, with none,
    // or with the wrong width of colon for the language, the result is empty.
    const std::vector<Row> rows{
        {"Contact: zeph@example.org ", ELanguageName::英语, "zeph@example.org"},
        {"联系我们:  zeph@example.org", ELanguageName::简体中文, "zeph@example.org"},
        {"お問い合わせ：zeph", ELanguageName::日语, "zeph"},
        {"お問い合わせ:zeph", ELanguageName::日语, ""},  // Japanese takes the full-width colon
        {"a:b:c", ELanguageName::英语, ""},
        {"no colon", ELanguageName::英语, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(UISetUp::ContactText(row.label, row.language), row.copied) << row.label;
    // Both Chinese variants lead to the same link, while English has another.
    EXPECT_NE(UISetUp::ContactLink(ELanguageName::简体中文), UISetUp::ContactLink(ELanguageName::英语));
    EXPECT_EQ(UISetUp::ContactLink(ELanguageName::繁体中文), UISetUp::ContactLink(ELanguageName::简体中文));
}

}  // namespace
}  // namespace SystemTest
