// The dialogue box on the sample package: what a line records and announces, how OK, auto play and
// skip-read move it on, the row's movie, the close that lets the story go on, and the layouts of names
// and lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/events/UICamera.h"
#include "screens/dialog/DialogFixture.h"
#include "ui/UIService.h"

namespace DialogTest {
namespace {

constexpr uint32_t kFirst = 100001;  // 周守文, chained by index to the next row
// The auto play test also counts on the row after this one having the next id, 100003.
constexpr uint32_t kSecond = 100002;
constexpr uint32_t kMonologue = 100004;
constexpr uint32_t kWithMovie = 100952;          // ends with a movie holding one parallel step of 1 s
constexpr uint32_t kWithMainLineMovie = 100953;  // ends with a movie of one main-line step of 1 s
constexpr uint32_t kLong = 100950;               // wraps with one character left for the last line
// The length of one engine step as these tests count it; every wait given in seconds is turned
// into steps with it.
constexpr float kSecondsPerFrame = 1.0f / 60;

// The cast drops the fraction: 3 s comes to about 180 frames, or one fewer when the float quotient
// lands just under the whole number. Waits are therefore exact only to about a frame, and the
// checks around a time limit need a wider margin than that.
int Frames(float seconds) {
    return static_cast<int>(seconds / kSecondsPerFrame);
}

// Adds nothing to the fixture; it gives these tests a suite name of their own and the
// parameterised suites below a common base.
class UIDialogTest : public DialogFixture {};

// No frame is stepped after Play, so the box has to open, record the row, announce it and lay out
// the names within that one call.
TEST_F(UIDialogTest, ALineIsRecordedAnnouncedAndNamed) {
    Play(kFirst);
    UIDialog& box = OpenBox();
    EXPECT_EQ(Count("显示对话：100001"), 1);
    EXPECT_TRUE(Settings().CheckDialogReaded(kFirst));
    EXPECT_TRUE(Saves().saveSystemFlag) << "a newly read row is written with the settings";
    // The box keeps whether the row had been read before this showing, although the settings
    // already count it as read. Skip-read depends on that older answer; with the new one every row
    // would pass as read.
    EXPECT_FALSE(box.dialogInfo.dialogReaded);
    ASSERT_FALSE(proxy->saveData->dialogLogList.empty());
    EXPECT_EQ(proxy->saveData->dialogLogList.back()->characterId, 2);
    EXPECT_EQ(proxy->saveData->dialogLogList.back()->dialogId, kFirst);
    ASSERT_EQ(heard->expresses.size(), 1u);
    EXPECT_EQ(heard->expresses[0].characterId, 2);
    EXPECT_EQ(heard->expresses[0].express, EDialogueExpress::开怀大笑);

    EXPECT_TRUE(box.dialogueGo->ActiveSelf());
    EXPECT_FALSE(box.monologueGo->ActiveSelf());
    EXPECT_FALSE(box.skipGo->ActiveSelf()) << "the marker waits for the end of the typing";
    EXPECT_EQ(box.labelSurname->Text(), "周");
    EXPECT_EQ(box.labelName->Text(), "守文");
    EXPECT_FALSE(box.labelPronounceName->GetSceneObject().ActiveSelf()) << "pronunciations are for Japanese";
    // The name starts where the surname ends: a surname 40 wide puts the name at x = 40.
    EXPECT_FLOAT_EQ(box.labelName->GetTransform().LocalPosition().x,
                    static_cast<float>(box.labelSurname->Width()));
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(UIDialogTest, TheFirstOkCompletesTheLineTheSecondTakesTheStepWithTheClickSound) {
    Play(kFirst);
    UntilShown();
    // Guards the premise: had the row finished typing during the fade-in, the first OK would take
    // the step instead of completing the line.
    ASSERT_FALSE(Text().showFinished);
    PressOK();
    EXPECT_LE(FramesToType(2), 2) << "a skip shows the rest at once";
    EXPECT_EQ(Shown(), kFirst);
    EXPECT_TRUE(OpenBox().skipGo->ActiveSelf());
    EXPECT_EQ(Playing("click"), 0);

    // Longer than the two seconds auto play waits, so a row that moved on by itself would be
    // noticed here.
    engine->Step(Frames(3));
    EXPECT_EQ(Shown(), kFirst) << "without auto play the row waits for the player";
    PressOK();
    EXPECT_EQ(Shown(), kSecond);
    // Checked straight after the press, because Playing counts only the sources still sounding at
    // that moment.
    EXPECT_EQ(Playing("click"), 1);
    EXPECT_FALSE(OpenBox().skipGo->ActiveSelf());

    // The HUD's tip area continues as OK does.
    Kestrel::Game::Notify(ZephEventType::UI_DIALOG_CONTINUE);
    EXPECT_LE(FramesToType(2), 2);
}

// The right button on the mask is ignored; the keys after it are no mouse clicks and still count.
TEST_F(UIDialogTest, ARightClickOnTheMaskIsIgnoredAndOkAfterItStillCounts) {
    Play(kFirst);
    UntilShown();
    Engine::ScriptedInput& input = engine->Platform().Script();
    // The UI origin is converted to screen coordinates because the scripted mouse works in those;
    // the step after it lets the pointer settle there before the button goes down.
    input.MoveMouse(UIService::Instance().UiRoot()->GetComponent<Engine::UIRoot>()->UIToScreen({0, 0}));
    engine->Step();
    input.PressMouseButton(1);
    engine->Step();
    input.ReleaseMouseButton(1);
    engine->Step();
    // The id still reads -2 a frame after the release, so the OK below is pressed while the right
    // click is the last touch on record. A box that judged the key by this id alone would ignore
    // it.
    ASSERT_EQ(UIService::uiCamera->CurrentTouchId(), -2) << "the mask took the right click";
    EXPECT_FALSE(Text().showFinished);
    PressOK();
    EXPECT_LE(FramesToType(2), 2) << "Return completes the line";
    PressOK();
    EXPECT_EQ(Shown(), kSecond) << "and takes the step";
}

TEST_F(UIDialogTest, ALineOfAnotherMovieRefreshesTheOpenBox) {
    Play(kFirst);
    UntilShown();
    Play(100007);
    EXPECT_EQ(Shown(), 100007u) << "restarted with the new row whatever the old one was doing";
    // The count of opening log entries staying at one shows that the second movie took over the
    // same box.
    EXPECT_EQ(Count("OpenUI:UIDialog"), 1);
    EXPECT_EQ(Text().pureText, "") << "the new row types from its start";
}

// In the cases below, movesOn is true only where both flags before it are.
struct SkipReadCase {
    const char* name;
    bool skipDialog;
    bool readBefore;
    bool movesOn;  // by itself, one character per frame
};

class SkipReadTest : public UIDialogTest, public ::testing::WithParamInterface<SkipReadCase> {};

TEST_P(SkipReadTest, OnlyARowReadBeforeIsRushedThroughWhenSkipReadIsOn) {
    const SkipReadCase& c = GetParam();
    Settings().skipDialog = c.skipDialog;
    // This has to come before Play, since showing the row records it as read and the box goes by
    // the state it found.
    if (c.readBefore) Settings().AddDialogReaded(kFirst);
    Play(kFirst);
    // The length of kFirst's text in the sample package; both branches derive their frame limits
    // from it, so a changed text needs a changed number.
    const int characters = 19;
    if (c.movesOn) {
        EXPECT_TRUE(engine->StepUntil([&] { return Shown() == kSecond; }, characters + 1))
            << "a character a frame, and no wait after the row";
        engine->Step(Frames(5));
        EXPECT_EQ(Shown(), kSecond) << "the next row is new and waits";
    } else {
        // At 0.06 s each, 19 characters take 1.14 s, about 68 frames, against 19 when rushed; the
        // bound of 57 lies between them. The -1 for a row that never finishes fails here too.
        EXPECT_GT(FramesToType(), 3 * characters) << "0.06 s a character";
        engine->Step(Frames(5));
        EXPECT_EQ(Shown(), kFirst);
    }
}

// The lambda names each instance after its case, so the names must be unique and usable as part of
// a gtest test name, without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Rows, SkipReadTest,
                         ::testing::Values(SkipReadCase{"SkipOnReadBefore", true, true, true},
                                           SkipReadCase{"SkipOnNewRow", true, false, false},
                                           SkipReadCase{"SkipOffReadBefore", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only 100006 is marked as read, so it is rushed while 100007 types at normal speed. Anything left
// of the first row's typing would then show up in the second row's text.
TEST_F(UIDialogTest, ARowRushedIntoALongerOneInTheSameFrameLeavesOnlyTheNewText) {
    Settings().skipDialog = true;
    Settings().AddDialogReaded(100006);
    Play(100006);  // 11 characters; the next row, of 12, starts in the frame this one ends
    ASSERT_TRUE(engine->StepUntil([&] { return Shown() == 100007u; }, 30));
    ASSERT_GE(FramesToType(), 0);
    // The extra frames after the row is complete give a late write from the old row time to appear
    // before the text is compared.
    engine->Step(30);
    EXPECT_EQ(Text().pureText, "先去书店看看那扇窗户吧。");
}

TEST_F(UIDialogTest, AutoPlayWaitsTwoSecondsUnlessTurnedOnWhileTheRowStands) {
    Settings().autoDialog = true;
    Play(kFirst);
    ASSERT_GE(FramesToType(), 0);
    // Counted from the end of the typing: 1.9 s must not move the row and the 0.2 s after it must,
    // which places the wait between 1.9 and 2.1 s.
    engine->Step(Frames(1.9f));
    EXPECT_EQ(Shown(), kFirst);
    engine->Step(Frames(0.2f));
    EXPECT_EQ(Shown(), kSecond);

    // Turned off while the second row is still typing, so that row finishes and stands without a
    // wait of its own running.
    Settings().autoDialog = false;
    ASSERT_GE(FramesToType(), 0);
    engine->Step(Frames(3));
    ASSERT_EQ(Shown(), kSecond);
    // What the HUD does when the player turns auto play on.
    Settings().autoDialog = true;
    Kestrel::Game::Notify(ZephEventType::UI_DIALOG_SKIP);
    // No frame passes after the notification, so the step is taken inside the Notify call.
    EXPECT_EQ(Shown(), kSecond + 1) << "at once";
}

struct RowMovieCase {
    const char* name;
    uint32_t dialogId;
    const char* file;
};

class RowMovieTest : public UIDialogTest, public ::testing::WithParamInterface<RowMovieCase> {};

// A parallel step clears the movie flag as it ends; a movie of main-line steps alone clears none, so
// there the box goes on at the movie's own end instead of waiting for good.
TEST_P(RowMovieTest, ARowsMovieHoldsTheBoxUntilTheMovieIsDone) {
    Play(static_cast<int32_t>(GetParam().dialogId));
    UntilShown();
    CompleteTyping();
    PressOK();
    // The flag is static and outlives the box; the fixture's destructor clears it, so a test that
    // stops midway does not leave it set for the next one.
    EXPECT_TRUE(ZephConfig::IsDialogMovieRun);
    EXPECT_EQ(Count(std::string("读取演出文件：Movies/事件/") + GetParam().file), 1);
    // The row's movie lasts 1 s. About 0.8 s has passed when the box is checked for still being
    // there, with an OK pressed in between, and about 1.2 s when it must be gone.
    engine->Step(Frames(0.5f));
    PressOK();
    engine->Step(Frames(0.3f));
    EXPECT_TRUE(Box()) << "clicks wait for the movie";
    EXPECT_FALSE(*movieEnded);
    engine->Step(Frames(0.4f));
    EXPECT_FALSE(ZephConfig::IsDialogMovieRun);
    EXPECT_FALSE(UIService::Instance().IsOpened(UIName::UIDialog));
    engine->Step();
    EXPECT_TRUE(*movieEnded);
}

// Both movies hold one step of 1 s, so the same timings fit both and only the way they end
// differs.
INSTANTIATE_TEST_SUITE_P(Movies, RowMovieTest,
                         ::testing::Values(RowMovieCase{"AParallelStep", kWithMovie, "e-对话后停顿.gmov"},
                                           RowMovieCase{"MainLineStepsAlone", kWithMainLineMovie,
                                                        "e-对话后等待.gmov"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EndCase {
    const char* name;
    uint32_t dialogId;
};

class EndTest : public UIDialogTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndTest, TheLastRowClosesTheBoxHidesThePortraitAndLetsTheMovieGoOn) {
    Play(static_cast<int32_t>(GetParam().dialogId));
    UntilShown();
    CompleteTyping();
    engine->Step(Frames(3));
    EXPECT_FALSE(*movieEnded) << "the box holds the movie";
    PressOK();
    // The service drops the box in the very frame of the OK; whether the object has left the world
    // is checked only after two more frames.
    EXPECT_FALSE(UIService::Instance().IsOpened(UIName::UIDialog));
    EXPECT_EQ(heard->names.back(), "CV_PORTRAIT_HIDE");
    engine->Step(2);
    EXPECT_TRUE(*movieEnded);
    EXPECT_FALSE(Box());
}

// An id without a row still opens a box that finishes typing and closes on OK, so a gap in the
// data does not hold up the story.
INSTANTIATE_TEST_SUITE_P(Rows, EndTest,
                         ::testing::Values(EndCase{"EndOfTalk", 100007}, EndCase{"LastOfItsChain", 100951},
                                           EndCase{"MissingRow", 999999}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIDialogTest, InJapaneseTheNameMakesRoomForWiderPronunciations) {
    // Set before Play, because the names are laid out while the box opens.
    SaveService::Language(ELanguageName::日语);
    Play(kFirst);
    UIDialog& box = OpenBox();
    Engine::UILabel& surname = *box.labelSurname;
    Engine::UILabel& name = *box.labelName;
    Engine::UILabel& pronounceSurname = *box.labelPronounceSurname;
    Engine::UILabel& pronounceName = *box.labelPronounceName;
    EXPECT_EQ(name.Text(), "守文");
    EXPECT_EQ(pronounceName.Text(), "もりふみ");
    EXPECT_TRUE(pronounceName.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(pronounceSurname.GetSceneObject().ActiveSelf());
    const int excess = pronounceName.Width() + pronounceSurname.Width() - surname.Width() - name.Width();
    ASSERT_GT(excess, 0) << "the sample's pronunciations are the wider";
    // Half of the excess, rounded down, plus 10 is added to the usual place after the surname.
    // With names 30 and 60 wide and pronunciations 40 and 80 wide, the excess is 30 and the name
    // stands at 30 + 15 + 10 = 55.
    EXPECT_FLOAT_EQ(name.GetTransform().LocalPosition().x,
                    static_cast<float>(surname.Width() + excess / 2 + 10));
    // The pronunciation is placed over the middle of the name, 30 higher: a name at x = 55 and 60
    // wide gives x = 85.
    const Engine::Vector3 above =
        name.GetTransform().LocalPosition() + Engine::Vector3{static_cast<float>(name.Width()) / 2, 30, 0};
    EXPECT_EQ(pronounceName.GetTransform().LocalPosition(), above);

    UntilShown();
    // The text fills in as it is typed, so the whole row must be there before the absence of the
    // full-width mark means anything.
    CompleteTyping();
    EXPECT_NE(Text().pureText.find("! "), std::string::npos);
    EXPECT_EQ(Text().pureText.find("！"), std::string::npos);
    SaveService::Language(ELanguageName::简体中文);
}

// A spacing of -1 marks the row whose characters are drawn closer together to make room for the
// last one; the other rows keep 0.
struct LineCase {
    const char* name;
    uint32_t dialogId;
    int spacing;
    float y;  // of the box label
};

class LineLayoutTest : public UIDialogTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineLayoutTest, ALastLineOfOneCharacterIsDrawnOntoTheLineBefore) {
    const LineCase& c = GetParam();
    Play(static_cast<int32_t>(c.dialogId));
    // Read straight after Play, before any frame, so the layout must already be settled when the
    // typing starts.
    Engine::UILabel& label = *Text().uiLabel;
    EXPECT_EQ(label.SpacingX(), c.spacing);
    EXPECT_FLOAT_EQ(label.GetTransform().LocalPosition().y, c.y);
    if (c.spacing == -1) {
        const std::string& wrapped = OpenBox().hiddenText->WrappedText();
        // Takes what follows the last line break. Without a break, rfind gives npos, which plus
        // one wraps to 0, so the whole text is compared and an unwrapped row fails the premise.
        EXPECT_EQ(wrapped.substr(wrapped.rfind('\n') + 1), "了") << "the row's premise";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, LineLayoutTest,
                         ::testing::Values(LineCase{"OneLine", kFirst, 0, 45},
                                           LineCase{"LastLineOneCharacter", kLong, -1, 45},
                                           LineCase{"Monologue", kMonologue, 0, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace DialogTest
