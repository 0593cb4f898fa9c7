// The subtitle screen on the sample package in a game with a story hub: the box it picks and the
// adjustments by language, the clicks that complete and close it, the automatic closes, the continue
// marker, closing once, and a subtitle of the sample street movie that holds the movie until it closes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "data/saves/SaveService.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/events/UIEventTrigger.h"
#include "screens/text/UIText.h"
#include "story/movies/EventMgr.h"
#include "story/tasks/StoryFixture.h"
#include "ui/UIService.h"
#include "ui/text/screen/ScreenCanvasBox.h"
#include "ui/text/screen/ScreenCanvasText.h"

namespace TextScreenTest {
namespace {

using namespace Zeph;

// Opens the subtitle screen through UIService, steps the engine in fixed frames and judges the
// result from outside, by the UIText objects left in the world and by the flag that holds a movie
// step. Hold raises that flag, closing a screen lowers it and Released reads it, so a test must
// call Hold before it can claim a release. Line builds the parameters, Open shows them, and Frame
// and Wait move time on. Two parameterised suites repeat one scenario by language and by kind of
// input, and the last test reaches the screen through a running movie.
constexpr float kFrame = 0.05f;

class UITextTest : public StoryTest::StoryFixture {
protected:
    // The text position and the language are static and outlive a test, so they are put back here
    // for the next one. The service may already be gone by then, hence the check before the
    // language is set.
    ~UITextTest() override {
        ZephConfig::uiTextPos = Engine::Vector3::Zero();
        if (SaveService::sInstance) SaveService::Language(ELanguageName::简体中文);
    }
    void SetUp() override {
        StoryFixture::SetUp();
        StartGame();
    }

    // By default the text is typed out and does not close by itself, so a test names just the show
    // type, close type or time it is about.
    static TextParam Line(std::string content, ETextShowType show = ETextShowType::逐字显示,
                          ETextCloseType close = ETextCloseType::None, float closeTime = 0) {
        TextParam param;
        // Assigns from right to left: the argument is moved into originContent and content gets a
        // copy, so both hold the same text.
        param.content = param.originContent = std::move(content);
        param.wordShowType = show;
        param.wordCloseType = close;
        param.closeTime = closeTime;
        param.wordShowInterval = 0.1f;
        param.offset = {0, -300};
        param.wordSize = 35;
        param.wordColorStr = "#FFFFFF";
        return param;
    }
    // The cast gives null for a missing screen and for one of another type; either way the throw
    // fails the test instead of dereferencing null. The reference owns nothing, so after a close
    // the tests go on with Screens().
    static UIText& Open(const TextParam& param) {
        auto* screen = dynamic_cast<UIText*>(UIService::Instance().OpenUI(UIName::UIText, {param}));
        if (!screen) throw std::runtime_error("no text screen");
        return *screen;
    }
    void Frame(int frames = 1) { engine->Step(frames, kFrame); }
    // Whole frames for that many seconds.
    void Wait(float seconds) { Frame(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Counts what is in the world, not what UIService takes for open. Tests step at least a frame
    // after a close before they expect zero.
    int Screens() { return static_cast<int>(engine->GetWorld().FindObjectsOfType<UIText>().size()); }
    // The movie step's wait, as a main-line step holds it.
    static void Hold() { GameFacade::Get()->waitSkip = true; }
    // Also true when nothing was held, which is why Hold has to come first.
    static bool Released() { return !GameFacade::Get()->waitSkip; }
    // The notice names no screen, so whichever screens are listening get it.
    static void Continue() { Kestrel::Game::Notify(ZephEventType::UI_DIALOG_CONTINUE); }
};

struct LanguageCase {
    const char* name;
    ELanguageName language;
    // True expects the text in `box`, false in `english`.
    bool characterBox;
    int size;
    float interval;
    float closesAt;  // the close time, the fade and the wait
};

class UITextLanguageTest : public UITextTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(UITextLanguageTest, TheBoxSizeAndTimesFollowTheLanguage) {
    const LanguageCase& c = GetParam();
    SaveService::Language(c.language);
    // Held before opening, so that a release seen later can be put down to this screen.
    Hold();
    UIText& screen = Open(Line("雨停了。", ETextShowType::逐字显示, ETextCloseType::自动关闭, 4));
    // The casts give both branches of the conditional one type, which is also comparable with the
    // pointer in textBox.
    EXPECT_EQ(screen.textBox.Get(), c.characterBox ? static_cast<WordBase*>(screen.box.Get())
                                                   : static_cast<WordBase*>(screen.english.Get()));
    EXPECT_EQ(screen.textBox->wordSize, c.size);
    EXPECT_FLOAT_EQ(screen.textBox->wordInterval, c.interval);
    // For Chinese 4.4 s makes 88 frames and the 0.2 s below 4 more, so the screen must go between
    // frame 88 and frame 92.
    Wait(c.closesAt - 0.1f);
    EXPECT_EQ(Screens(), 1) << "still open";
    EXPECT_FALSE(Released());
    Wait(0.2f);
    EXPECT_EQ(Screens(), 0);
    EXPECT_TRUE(Released());
}

// The three cases open the same line with a close time of 4. Chinese keeps the requested size 35
// and interval 0.1, Japanese changes the size alone, and English changes both and stays open 1.4 s
// longer.
INSTANTIATE_TEST_SUITE_P(
    Languages, UITextLanguageTest,
    ::testing::Values(LanguageCase{"Chinese", ELanguageName::简体中文, true, 35, 0.1f, 4.5f},
                      LanguageCase{"English", ELanguageName::英语, false, 28, 0.04f, 5.9f},
                      LanguageCase{"Japanese", ELanguageName::日语, true, 28, 0.1f, 4.5f}),
    [](const auto& info) { return std::string(info.param.name); });

enum class Input { Notice, ConfirmKey, MaskClick };

class UITextClickTest : public UITextTest, public ::testing::WithParamInterface<Input> {
protected:
    void Click(UIText& screen) {
        switch (GetParam()) {
            case Input::Notice:
                Continue();
                break;
            case Input::ConfirmKey:
                engine->Platform().Script().PressKey(Engine::KeyCode::Space);
                // The frame runs while the key is down so that polling can see it. The release
                // afterwards makes a second Click a new press.
                Frame();
                engine->Platform().Script().ReleaseKey(Engine::KeyCode::Space);
                break;
            case Input::MaskClick: {
                // The handlers sit on the child named "mask" and are called directly, so no
                // pointer position or hit test is involved.
                Engine::SceneObject& area = screen.mask->GetTransform().Find("mask")->GetSceneObject();
                Engine::UIEventDelegate::InvokeAll(Engine::UIEventTrigger::Get(area).onClick, area);
                break;
            }
        }
    }
};

TEST_P(UITextClickTest, TheFirstClickCompletesTheTextAndShowsTheMarkerTheSecondCloses) {
    Hold();
    UIText& screen = Open(Line("雨停了，街上还没有人。"));
    // Eleven characters at 0.1 s apiece take about a second, and two frames are 0.1 s, so the
    // first click lands in the middle of the text.
    Frame(2);
    ASSERT_FALSE(screen.textBox->showFinished);
    Click(screen);
    Frame(2);
    EXPECT_TRUE(screen.textBox->showFinished);
    EXPECT_EQ(Screens(), 1);
    ASSERT_TRUE(screen.continueGo) << "the sample has the marker's template";
    EXPECT_TRUE(screen.continueGo->ActiveSelf());
    EXPECT_EQ(screen.continueGo->GetTransform().LocalPosition(), screen.textBox->GetContinuePos());
    EXPECT_FALSE(Released());
    Click(screen);
    Frame();
    EXPECT_EQ(Screens(), 0);
    EXPECT_TRUE(Released());
}

INSTANTIATE_TEST_SUITE_P(Inputs, UITextClickTest,
                         ::testing::Values(Input::Notice, Input::ConfirmKey, Input::MaskClick),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Input::Notice:
                                     return std::string("HudTipArea");
                                 case Input::ConfirmKey:
                                     return std::string("ConfirmKey");
                                 case Input::MaskClick:
                                     return std::string("MaskClick");
                             }
                             return std::string();
                         });

// The right button is ignored on the mask; the confirm key that follows is no mouse click and counts.
TEST_F(UITextTest, ARightClickIsIgnoredAndTheConfirmKeyAfterItStillCounts) {
    UIText& screen = Open(Line("雨停了，街上还没有人。"));
    Frame();
    Engine::ScriptedInput& input = engine->Platform().Script();
    // The middle of the UI in screen coordinates, which puts the pointer over the mask.
    input.MoveMouse(UIService::Instance().UiRoot()->GetComponent<Engine::UIRoot>()->UIToScreen({0, 0}));
    Frame();
    input.PressMouseButton(1);
    Frame();
    input.ReleaseMouseButton(1);
    Frame();
    // Without this proof that the click arrived, the unfinished text below would show nothing. The
    // id still names the right button after its release, and that is the state the key press
    // meets.
    ASSERT_EQ(UIService::uiCamera->CurrentTouchId(), -2) << "the mask took the right click";
    EXPECT_FALSE(screen.textBox->showFinished);
    input.PressKey(Engine::KeyCode::Space);
    Frame();
    input.ReleaseKey(Engine::KeyCode::Space);
    // Seven frames, 0.35 s, have passed by now, too few to type the line out, so the key must have
    // completed it.
    Frame(2);
    EXPECT_TRUE(screen.textBox->showFinished);
}

TEST_F(UITextTest, AForcedAutomaticTextClosesOnCompletionOrByItsTime) {
    TextParam untimed = Line("雨停了。");
    untimed.forceAutoPlay = true;
    UIText& first = Open(untimed);
    ASSERT_TRUE(engine->StepUntil([&] { return first.textBox->showFinished; }, 100));
    EXPECT_EQ(Screens(), 1);
    Frame();
    EXPECT_EQ(Screens(), 0) << "at the first frame after completing";

    TextParam timed = Line("雨停了。", ETextShowType::逐字显示, ETextCloseType::自动关闭, 3);
    timed.forceAutoPlay = true;
    UIText& second = Open(timed);
    Wait(1);
    EXPECT_TRUE(second.textBox->showFinished);
    // With the first second this makes 3.4 s, and the next wait 3.6 s: the close time of 3 and
    // about half a second for the fade bracket the close.
    Wait(2.4f);
    EXPECT_EQ(Screens(), 1) << "its completion does not close it";
    Wait(0.2f);
    EXPECT_EQ(Screens(), 0);
}

// A click during the automatic fade-out closes it, and the fade's end tries again.
TEST_F(UITextTest, ClosingTwiceReleasesTheMovieStepOnce) {
    for (const bool dontClose : {false, true}) {
        SCOPED_TRACE(dontClose);
        TextParam param = Line("雨停了。", ETextShowType::逐字显示, ETextCloseType::自动关闭, 1);
        param.dontClose = dontClose;
        Hold();
        UIText& screen = Open(param);
        // Past the close time of 1 but before the fade has ended, so the continue arrives during
        // the fade.
        Wait(1.1f);
        Continue();
        EXPECT_TRUE(Released());
        // Raised again so that a second release, at the fade's end, would show as a lowered flag.
        Hold();
        Wait(1);
        EXPECT_FALSE(Released());
        EXPECT_EQ(Screens(), dontClose ? 1 : 0);
        // With dontClose the step was released but the screen stayed, so it is closed by hand.
        if (dontClose) UIService::Instance().CloseUI(screen);
        Frame();
    }
}

TEST_F(UITextTest, AnAllAtOnceTextShowsNoMarker) {
    UIText& screen = Open(Line("雨停了。", ETextShowType::全部显示));
    EXPECT_EQ(screen.textBox.Get(), static_cast<WordBase*>(screen.english.Get())) << "also in a box language";
    EXPECT_TRUE(screen.textBox->showFinished);
    // Time for a late marker to turn up; it must exist and still be inactive.
    Wait(1.5f);
    ASSERT_TRUE(screen.continueGo);
    EXPECT_FALSE(screen.continueGo->ActiveSelf());
}

// Two screens opened in one frame read the same time; each still hears the continue, and closing one
// leaves the other listening.
TEST_F(UITextTest, ScreensOpenedTogetherListenEachForThemselves) {
    UIText& first = Open(Line("雨停了。"));
    UIText& second = Open(Line("街上没有人。"));
    ASSERT_NE(first.CurMediator->Name(), second.CurMediator->Name());
    Frame();
    // One notice completes both texts. After the first screen is closed, the next notice finds the
    // second already complete and closes it.
    Continue();
    Frame();
    EXPECT_TRUE(first.textBox->showFinished);
    EXPECT_TRUE(second.textBox->showFinished);
    UIService::Instance().CloseUI(first);
    Frame();
    Continue();
    Frame();
    EXPECT_EQ(Screens(), 0);
}

// Before its first frame a screen cannot close; a click then must not use up its one close.
TEST_F(UITextTest, AClickBeforeTheFirstFrameLeavesTheCloseForLater) {
    Hold();
    // An empty line has nothing to type, so a single continue after the first frame closes it,
    // with no completing click before.
    Open(Line(""));
    Continue();
    EXPECT_FALSE(Released());
    Frame();
    Continue();
    Frame();
    EXPECT_TRUE(Released());
    EXPECT_EQ(Screens(), 0);
}

TEST_F(UITextTest, TheStreetMoviesSubtitleHoldsTheMovieUntilItCloses) {
    EventMgr& events = *GameFacade::GetEventMgr();
    engine->Step();
    ASSERT_TRUE(events.PlayMovie("e-雨后街道", true));
    // A shared copy keeps the run's state readable even if the manager drops it from its list.
    const std::shared_ptr<RunNeed> rn = events.runningList.front();
    ASSERT_TRUE(engine->StepUntil([&] { return rn->index == 4 && Screens() == 1; }, 600));
    // Long enough for the text to finish, so what holds the movie at index 4 is the missing
    // continue and not the typing.
    Wait(3);
    EXPECT_EQ(rn->index, 4) << "the subtitle waits for the player";
    const auto screens = engine->GetWorld().FindObjectsOfType<UIText>();
    EXPECT_TRUE(screens.front()->textBox->showFinished);
    Continue();
    EXPECT_TRUE(engine->StepUntil([&] { return rn->index == 5; }, 10));
    EXPECT_EQ(Screens(), 0);
}

}  // namespace
}  // namespace TextScreenTest
