// The title menu on the sample package: which buttons it shows in which order, the keys and the gamepad
// that move and confirm, where the captions go by language, and the developer lists of a test build.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/loop/Game.h"
#include "core/startup/SetupConfig.h"
#include "core/startup/ZephEventType.h"
#include "data/localisation/LocalizationService.h"
#include "data/resources/FlipService.h"
#include "data/saves/SaveFiles.h"
#include "data/saves/SaveService.h"
#include "data/saves/SceneProxy.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPopupList.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/events/UIEventTrigger.h"
#include "screens/title/UIMain.h"
#include "ui/PanelFixture.h"
#include "ui/focus/UIInteractive.h"

namespace UITest {
namespace {

// Opens the title menu, feeds it scripted keys, gamepad buttons or direct calls, and reads back
// its rows, focus, captions and log. The saved plot-tree flag and the shared setup config steer
// what the menu shows, so tests set them before Title() or follow a change of the flag with a
// refresh notice. Title() also waits until triggers are accepted, so the input after it counts.
// Loops that open the menu anew close it or return home before the next round, and the destructor
// resets the static state the tests touch.
class UIMainTest : public PanelFixture {
protected:
    // The save flag, language, flip flag, running mode and start day outlive a test, so they
    // return to their defaults here. The setup config is not among them: the tests that swap it
    // put it back themselves.
    ~UIMainTest() override {
        if (SaveService::sInstance) {
            SaveService::SystemSave().OpenUIPlotTree = false;
            SaveService::Language(ELanguageName::简体中文);
        }
        FlipService::IsFlipping = false;
        ZephConfig::runningMode = ERunningMode::None;
        ZephConfig::taskDayStart = EDay::None;
    }
    // The title as the main scene opens it, after its first frame and past the trigger debounce, which
    // counts from the start of the clock.
    UIMain& Title() {
        // A cast to a reference throws if another type of panel was opened, so the test fails here
        // and not at a later use.
        auto& title = dynamic_cast<UIMain&>(Open(UIName::UIMain));
        engine->StepUntil([&] { return Engine::Time::UnscaledTime() > title.TriggerTimeMin; }, 60);
        engine->Step();
        return title;
    }
    // Finds a button by name even while it is hidden, which the check on btnContinue depends on.
    static Engine::SceneObject& Button(UIMain& title, const std::string& name) {
        return title.btnGrid->GetTransform().Find(name)->GetSceneObject();
    }
    // The shown buttons by row.
    static std::vector<std::string> Rows(UIMain& title) {
        // Indexed by the cell's y, so a gap in the middle stays as an empty string and fails the
        // comparison; just the empty rows at the end are dropped. A y outside 0 to 3 makes at()
        // throw.
        std::vector<std::string> rows(4);
        for (UIInteractive* cell : title.btnGrid->GetSceneObject().GetComponentsInChildren<UIInteractive>())
            rows.at(static_cast<size_t>(cell->y)) = cell->GetSceneObject().Name();
        while (!rows.empty() && rows.back().empty()) rows.pop_back();
        return rows;
    }
    static std::string Focused(const UIMain& title) {
        // Null when nothing has the focus, which reads as "none" in a failure message.
        const UIInteractive* now = title.NowUIInteractive();
        return now ? now->GetSceneObject().Name() : "none";
    }
    // Held for a few frames, as a finger does.
    void Press(Engine::KeyCode key) {
        engine->Platform().Script().PressKey(key);
        // Although the key is down for three frames, one Press is expected to move the focus by
        // one row.
        for (int i = 0; i < 3; ++i) engine->Step();
        engine->Platform().Script().ReleaseKey(key);
        engine->Step();
    }
    // The gamepad twin of the key press, with the same timing. Its user connects a pad first.
    void Press(Engine::GamepadButton button) {
        engine->Platform().Script().PressButton(button);
        for (int i = 0; i < 3; ++i) engine->Step();
        engine->Platform().Script().ReleaseButton(button);
        engine->Step();
    }
    static Engine::UIPopupList& List(const Engine::Ref<Engine::SceneObject>& list) {
        return *list->GetComponent<Engine::UIPopupList>();
    }
    // A developer list's row chosen, as a click on it does.
    static void Choose(const Engine::Ref<Engine::SceneObject>& list, const std::string& item) {
        Engine::UIPopupList& popup = List(list);
        // Appended first, so that a row the title never offered, such as "../x", can be chosen
        // too.
        popup.items.push_back(item);
        popup.SetValue(item);
    }
    // Allows 300 frames for the change of scene and gives false if it has not come by then.
    bool EntersTheGameScene() {
        return engine->StepUntil([&] { return engine->GetWorld().ActiveScene().Name() == "GameScene"; }, 300);
    }
};

TEST_F(UIMainTest, ALockedPlotTreeHidesContinueAndTheOthersCloseUp) {
    // With a save loaded, a missing continue button comes from the locked plot tree and not from
    // the lack of a save.
    ASSERT_TRUE(ZephConfig::loadedSave);
    UIMain& title = Title();
    EXPECT_TRUE(title.loadedFlag);
    // Settings and exit move up to rows 1 and 2; had row 1 stayed empty, the list would hold an
    // empty string there.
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
    // Counted before the refresh. Wiring the button again would raise the number, and one click
    // would then act more than once.
    const size_t clicks = Engine::UIEventTrigger::Get(Button(title, "btnNew")).onClick.size();
    SaveService::SystemSave().OpenUIPlotTree = false;
    // No frame runs between the notice and the checks, so the refresh has to be complete when
    // Notify returns.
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
        // How many times S is pressed before the refresh, to choose the button that has the focus
        // when the rows change.
        int downsBefore;
        std::string focusedAfter;  // right after the refresh
        std::string belowIt;
    };
    // In the second case one S reaches btnContinue, the refresh hides it, the focus falls back to
    // btnNew and the next S gives btnSetting. In the fourth, btnSetting has the focus in row 1,
    // continue comes in above it, the focus goes along to row 2 and the next S gives btnExit.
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
        // The flag is turned round while the title is open, so the change of rows comes from the
        // refresh and not from opening.
        SaveService::SystemSave().OpenUIPlotTree = !c.unlockedBefore;
        Kestrel::Game::Notify(ZephEventType::UI_MAIN_REFRESH);
        EXPECT_EQ(Focused(title), c.focusedAfter);
        Press(Engine::KeyCode::S);
        EXPECT_EQ(Focused(title), c.belowIt);
        // The next case needs a title opened under its own flag.
        Service().CloseUI(UIName::UIMain);
    }
}

TEST_F(UIMainTest, ReturnOnTheFocusedNewGameEntersTheGameScene) {
    Title();
    // The key stays down while the scene changes. Title() has already waited out the debounce, so
    // the press counts at once.
    engine->Platform().Script().PressKey(Engine::KeyCode::Return);
    EXPECT_TRUE(
        engine->StepUntil([&] { return engine->GetWorld().ActiveScene().Name() == "GameScene"; }, 300));
}

TEST_F(UIMainTest, KeyDownMovesTheFocusAndItsLook) {
    UIMain& title = Title();
    Engine::Transform& newWord = *Button(title, "btnNew").GetTransform().Find("word");
    // New game has the focus from the start, so its word is already at the larger scale.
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
    // One shadow belongs to the focused button and the other to the unfocused one, so equal
    // colours show that the focus did not tint either.
    EXPECT_EQ(colour(*settingWord.Find("shadow")), colour(*newWord.Find("shadow")));
}

// On touch devices the cells answer presses; the keys are not polled.
TEST_F(UIMainTest, OnAMobileDeviceTheKeysAreNotPolled) {
    auto setup = std::make_shared<SetupConfig>();
    setup->mobileMode = true;
    // Swapped in before the title opens, so that the buttons are wired for touch; the old config
    // is kept to be put back.
    const auto desktop = std::exchange(ZephConfig::setupConfig, setup);
    UIMain& title = Title();
    const Engine::UIEventTrigger& wired = Engine::UIEventTrigger::Get(Button(title, "btnNew"));
    // In mobile mode a press and a release handler stand in for the click handler.
    EXPECT_TRUE(wired.onClick.empty());
    EXPECT_EQ(wired.onPress.size(), 1u);
    EXPECT_EQ(wired.onRelease.size(), 1u);
    Press(Engine::KeyCode::S);
    EXPECT_EQ(Focused(title), "btnNew");
    Press(Engine::KeyCode::Return);
    // Gives a new game wrongly started by Return time to show itself as a flip or a scene change.
    engine->Step(30);
    EXPECT_FALSE(FlipService::IsFlipping);
    EXPECT_NE(engine->GetWorld().ActiveScene().Name(), "GameScene");
    ZephConfig::setupConfig = desktop;
}

// A flip under way (a fade to a new game, a scene change) swallows the trigger.
TEST_F(UIMainTest, ATriggerDuringAFlipIsIgnored) {
    // Puts a panel in the cache so that the trigger that is let through has something to open.
    Cache(UIName::UISystem, PanelTree(1, 10));
    UIMain& title = Title();
    FlipService::IsFlipping = true;
    title.OnTrigger(&Button(title, "btnSetting"));
    EXPECT_FALSE(Service().IsOpened(UIName::UISystem));
    FlipService::IsFlipping = false;
    // The same call with just the flag lowered now opens the panel, so the flag alone held the
    // first one back.
    title.OnTrigger(&Button(title, "btnSetting"));
    EXPECT_TRUE(Service().IsOpened(UIName::UISystem));
}

// Exit asks first; Escape answers no and leaves the title as it was.
TEST_F(UIMainTest, EscapeClosesTheExitQuestionAndTheTitleGoesOn) {
    UIMain& title = Title();
    title.ExitGame();
    engine->Step();
    ASSERT_TRUE(UIService::IsGlobalOpen());
    Press(Engine::KeyCode::Escape);
    EXPECT_FALSE(UIService::IsGlobalOpen());
    // No copy of the question may remain in the world, not merely be marked as closed.
    EXPECT_EQ(Copies("UIGlobalTip"), 0);
    // Moving the focus shows that the title takes keys again once the question is gone.
    Press(Engine::KeyCode::S);
    EXPECT_EQ(Focused(title), "btnSetting");
}

// With the continue button hidden by a refresh, both devices walk down through every shown button and
// back up, and confirm the one they stop on.
TEST_F(UIMainTest, KeysAndGamepadWalkEveryShownButtonAfterARefreshHidContinue) {
    // The three actions are functions, so one walk serves both devices whatever kind of button
    // they press.
    struct Device {
        const char* name;
        std::function<void()> down, up, confirm;
    };
    const Device devices[] = {
        {"keys", [&] { Press(Engine::KeyCode::S); }, [&] { Press(Engine::KeyCode::W); },
         [&] { Press(Engine::KeyCode::Return); }},
        {"gamepad", [&] { Press(Engine::GamepadButton::DpadDown); },
         [&] { Press(Engine::GamepadButton::DpadUp); }, [&] { Press(Engine::GamepadButton::A); }},
    };
    engine->Platform().Script().ConnectGamepad("pad");
    for (const Device& device : devices) {
        SCOPED_TRACE(device.name);
        // Opened with continue shown and then refreshed without it, so the walk tests the rows as
        // rebuilt by the refresh.
        SaveService::SystemSave().OpenUIPlotTree = true;
        UIMain& title = Title();
        SaveService::SystemSave().OpenUIPlotTree = false;
        Kestrel::Game::Notify(ZephEventType::UI_MAIN_REFRESH);
        std::vector<std::string> walked{Focused(title)};
        for (int i = 0; i < 3; ++i) {
            device.down();
            walked.push_back(Focused(title));
        }
        for (int i = 0; i < 3; ++i) {
            device.up();
            walked.push_back(Focused(title));
        }
        // The third down stays on btnExit and the third up on btnNew: the focus stops at either
        // end and does not wrap. A hidden continue still in the walk would appear after btnNew.
        EXPECT_EQ(walked, (std::vector<std::string>{"btnNew", "btnSetting", "btnExit", "btnExit",
                                                    "btnSetting", "btnNew", "btnNew"}));
        // From btnNew two steps down reach btnExit, whose confirmation opens a question instead of
        // leaving the title.
        device.down();
        device.down();
        engine->Step(31);  // past the trigger's debounce
        device.confirm();
        EXPECT_TRUE(UIService::IsGlobalOpen()) << "exit asks";
        // Answers no, so the question does not take the second device's input.
        Press(Engine::KeyCode::Escape);
        Service().CloseUI(UIName::UIMain);
        engine->Step();
    }
}

// Confirmed, exit quits, and the quit writes the settings as they stand.
TEST_F(UIMainTest, ConfirmedExitQuitsWithTheSettingsWritten) {
    UIMain& title = Title();
    // Both values are changed in memory after the title opened, so finding them in the file proves
    // that quitting wrote the current state.
    SaveService::Language(ELanguageName::英语);
    SaveService::SystemSave().OpenUIPlotTree = true;
    title.ExitGame();
    engine->Step();
    // Asking alone must not quit; the request comes with the Return below.
    EXPECT_FALSE(Engine::Runtime::Get().QuitRequested());
    Press(Engine::KeyCode::Return);
    ASSERT_TRUE(Engine::Runtime::Get().QuitRequested());
    // The request by itself does not end the test's engine, so the shutdown is run by hand before
    // the file is read.
    engine->GetRuntime().Shutdown();
    // Read back from disk, since the values in memory would match in any case.
    const auto written =
        SaveFiles::ImportSaveData<SystemSave>(SaveFiles::GetSaveFileName(SaveFiles::kSystem));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->language, ELanguageName::英语);
    EXPECT_TRUE(written->OpenUIPlotTree);
}

TEST_F(UIMainTest, TheDeveloperListsShowOnlyInATestBuild) {
    for (const bool testEnable : {true, false}) {
        SCOPED_TRACE(testEnable);
        // A copy of the sample's config with one switch changed, so the other settings stay as the
        // sample has them.
        auto setup = std::make_shared<SetupConfig>(*ZephConfig::setupConfig);
        setup->testEnable = testEnable;
        const auto sample = std::exchange(ZephConfig::setupConfig, setup);
        UIMain& title = Title();
        // Pointers to the title's own references, so one check covers the three lists without
        // copying them.
        for (const auto* list : {&title.btnTestTask, &title.btnTestMovie, &title.btnTestSave})
            EXPECT_EQ((*list)->ActiveInHierarchy(), testEnable);
        if (testEnable) {
            // Eleven days and the ending, twelve rows in their order.
            EXPECT_EQ(List(title.btnTestTask).items,
                      (std::vector<std::string>{"第一天", "第二天", "第三天", "第四天", "第五天", "第六天",
                                                "第七天", "第八天", "第九天", "第十天", "第十一天", "结局"}));
            EXPECT_EQ(List(title.btnTestMovie).items, (std::vector<std::string>{"测试_窗户", "其它演出"}));
            EXPECT_EQ(List(title.btnTestSave).items, (std::vector<std::string>{"第一天早上"}));
        }
        Service().CloseUI(UIName::UIMain);
        engine->Step();
        // Put back in each round, because the next one copies its config from here.
        ZephConfig::setupConfig = sample;
    }
}

TEST_F(UIMainTest, ADayOfTheDayListStartsTheTaskFlowThere) {
    UIMain& title = Title();
    Choose(title.btnTestTask, "第三天");
    // The row's text has become the start day, and the running mode tells the game scene to run
    // the task flow.
    EXPECT_EQ(ZephConfig::taskDayStart, EDay::第三天);
    EXPECT_EQ(ZephConfig::runningMode, ERunningMode::测试流程);
    EXPECT_TRUE(EntersTheGameScene());
}

// A test movie starts a fresh day-less game and is read a second into it; "其它演出" reads none.
TEST_F(UIMainTest, AMovieOfTheMovieListIsReadASecondIntoAFreshGame) {
    for (const std::string item : {"测试_窗户", "其它演出"}) {
        SCOPED_TRACE(item);
        UIMain& title = Title();
        // Held separately, so the checks on the new save do not depend on the title staying alive
        // after the choice.
        const std::shared_ptr<SceneProxy> proxy = title.sceneProxy;
        // Otherwise the second round would find the first round's read in the log.
        log.clear();
        Choose(title.btnTestMovie, item);
        EXPECT_EQ(ZephConfig::runningMode, ERunningMode::测试演出);
        ASSERT_TRUE(proxy && proxy->saveData);
        EXPECT_EQ(proxy->saveData->saveInfo->day, EDay::None);
        EXPECT_TRUE(EntersTheGameScene());
        engine->Step(90);
        // Both fragments must be logged for the test movie, while for the other row the pair must
        // not be found. Comparing with the item covers both rounds in one line.
        EXPECT_EQ(LoggedContaining("读取演出文件：") && LoggedContaining("测试/测试_窗户.gmov"),
                  item == "测试_窗户");
        // Going home and waiting for the title gives the next round the same starting point.
        UIService::Instance().BackHome();
        ASSERT_TRUE(engine->StepUntil([&] { return Service().IsOpened(UIName::UIMain); }, 600));
    }
}

// List rows come from a table or a folder listing: a movie or slot row that is not a plain file name
// starts nothing and reads nothing; the save list's "无" does nothing either.
TEST_F(UIMainTest, ListRowsThatAreNotPlainFileNamesAreRefusedUnread) {
    // One title serves all eight choices, since a refused row leaves it open.
    UIMain& title = Title();
    for (const auto* list : {&title.btnTestMovie, &title.btnTestSave}) {
        // A step to the parent folder, an absolute path, a drive path and a plain subfolder: four
        // ways for a name to hold more than a file name.
        for (const std::string item : {"../x", "/etc/passwd", "C:\\x", "a/b"}) {
            SCOPED_TRACE(item);
            log.clear();
            Choose(*list, item);
            // As many frames as the movie test allows for a read, so the lack of one here means
            // something.
            engine->Step(90);
            EXPECT_TRUE(LoggedContaining("'" + item + "' is not a plain file name; nothing"));
            EXPECT_FALSE(LoggedContaining("读取")) << "nothing read";
            EXPECT_EQ(ZephConfig::runningMode, ERunningMode::None);
            EXPECT_NE(engine->GetWorld().ActiveScene().Name(), "GameScene");
        }
    }
    log.clear();
    // Unlike a refused name, this row logs nothing at all, not even a refusal.
    Choose(title.btnTestSave, UIMain::kNoSave);
    engine->Step(30);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Service().IsOpened(UIName::UIMain));
}

struct CaptionCase {
    ELanguageName language;
    // The first three are the captions' expected local x, taken as they are; anchorX is checked as
    // a shift of the button grid.
    float continueX, settingX, exitX, anchorX;
};

class UIMainCaptionTest : public UIMainTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(UIMainCaptionTest, TheLanguageMovesTheCaptionsAndTheList) {
    const CaptionCase& c = GetParam();
    // Continue is unlocked so that all four buttons are shown when their captions move.
    SaveService::SystemSave().OpenUIPlotTree = true;
    UIMain& title = Title();
    // Both positions are taken before the change of language, as the base for the comparisons
    // below.
    const float newX = title.wordNew->LocalPosition().x;
    const float gridX = title.btnGrid->GetTransform().LocalPosition().x;
    // Changed while the title is open, so the captions have to follow without the menu being
    // opened again.
    LocalizationService::Instance().ChangeLanguage(c.language);
    engine->Step();
    EXPECT_FLOAT_EQ(title.wordNew->LocalPosition().x, newX) << "new game stays";
    EXPECT_FLOAT_EQ(title.wordContinue->LocalPosition().x, c.continueX);
    EXPECT_FLOAT_EQ(title.wordSetting->LocalPosition().x, c.settingX);
    EXPECT_FLOAT_EQ(title.wordExit->LocalPosition().x, c.exitX);
    // The grid starts from the anchor -245, so the expected shift is the difference: Japanese with
    // -270 moves it by -25, while -245 leaves it in place.
    EXPECT_FLOAT_EQ(title.btnGrid->GetTransform().LocalPosition().x - gridX, c.anchorX + 245);
}

// Traditional Chinese keeps everything where it was, Japanese moves the three captions and the
// grid, and English moves the captions alone.
INSTANTIATE_TEST_SUITE_P(Languages, UIMainCaptionTest,
                         ::testing::Values(CaptionCase{ELanguageName::繁体中文, 0, 0, 0, -245},
                                           CaptionCase{ELanguageName::日语, 20, -36.5f, -41, -270},
                                           CaptionCase{ELanguageName::英语, -12, -12, -49, -245}));

}  // namespace
}  // namespace UITest
