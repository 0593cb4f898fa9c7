// Typing in game time: the start wait, the interval, skips, finishing once, and the fade away.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/text/TextFixture.h"

namespace TextTest {
namespace {

// Types short texts into the single-label row and the character box, then checks frame by frame
// what is visible and how often a text has finished. A Show starts the typing, Frame moves game
// time on, and the finishes counter is shared by the row and the box, so later checks within a
// test expect running totals. TypingCase and DieCase feed two table-driven tests, while the others
// drive skips, restarts and fades by hand. Checks made before the first Frame see what Show does
// by itself.
struct TypingCase {
    const char* name;
    const char* text;
    float startWait;
    int skipAfterFrame;                      // -1: no skip
    std::vector<std::string> typedPerFrame;  // up to and with the finishing frame
};

class TypingTest : public TextFixture, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingTest, OneCharacterPerFrameAtIntervalZero) {
    const TypingCase& c = GetParam();
    PortraitText& row = RowText<PortraitText>();
    row.Show(c.text, c.startWait);
    EXPECT_EQ(row.pureText, "") << "the first character waits for its interval";
    std::vector<std::string> typed;
    int finishedAt = -1;
    // Two frames more than the table needs: they give a second finish the chance to show up in the
    // count below.
    for (int frame = 1; frame <= static_cast<int>(c.typedPerFrame.size()) + 2; ++frame) {
        Frame();
        typed.push_back(row.pureText);
        // Records the first frame with a finish. Two finishes within one frame would leave
        // finishedAt at -1 and fail the test.
        if (finishes == 1 && finishedAt < 0) finishedAt = frame;
        // The skip comes after this frame's text was recorded, so its effect can first appear in
        // the next entry: "a", then "abcd".
        if (frame == c.skipAfterFrame) row.SkipDialog();
    }
    // Drops the two extra frames, so the comparison covers exactly the frames the table lists.
    typed.resize(c.typedPerFrame.size());
    EXPECT_EQ(typed, c.typedPerFrame);
    EXPECT_EQ(finishedAt, static_cast<int>(c.typedPerFrame.size())) << "finished with the last character";
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(row.showFinished);
}

// Typing advances by UTF-16 units, so U+1F600 takes two frames. Its first half, D83D, stands alone
// for one frame as the bytes ED A0 BD, and the second half then joins it into the real four-byte
// character. Three visible characters therefore need four frames.
INSTANTIATE_TEST_SUITE_P(
    Rows, TypingTest,
    ::testing::Values(TypingCase{"Plain", "abc", 0, -1, {"a", "ab", "abc"}},
                      TypingCase{"NegativeWaitIsNoWait", "ab", -1, -1, {"a", "ab"}},
                      TypingCase{"SkipShowsTheRestInTheNextFrame", "abcd", 0, 1, {"a", "abcd"}},
                      TypingCase{"KeyBracesTakeNoFrame", "{ab}c", 0, -1, {"a", "ab", "abc"}},
                      TypingCase{"PairOfSurrogatesShowsWhole",
                                 "a\U0001F600b",
                                 0,
                                 -1,
                                 {"a", "a\xED\xA0\xBD", "a\U0001F600", "a\U0001F600b"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextFixture, EmptyTextFinishesInsideShow) {
    PortraitText& row = RowText<PortraitText>();
    // No Frame runs in this test: an empty text finishes within the call, and the start wait of
    // one second does not delay it.
    row.Show("", 1.0f);
    EXPECT_EQ(finishes, 1);
    PortraitBox& box = Box();
    box.Show("", 1.0f);
    EXPECT_EQ(finishes, 2);
    EXPECT_TRUE(row.showFinished && box.showFinished);
}

TEST_F(TextFixture, WaitsAndIntervalsRunInGameTime) {
    PortraitText& row = RowText<PortraitText>();
    row.wordInterval = 0.1f;
    // Read before the pause, so the times expected below hold only if the 30 paused frames add
    // nothing to Now().
    const double start = Now();
    row.Show("ab", 0.2f);
    Engine::Time::SetTimeScale(0);
    Frame(30);
    EXPECT_EQ(row.pureText, "") << "paused game time freezes the typing";
    Engine::Time::SetTimeScale(1);
    std::vector<double> shownAt;
    // Ends with the finish, or after 60 frames if the text never finishes.
    for (int frame = 0; frame < 60 && finishes == 0; ++frame) {
        const size_t before = row.pureText.size();
        Frame();
        if (row.pureText.size() != before) shownAt.push_back(Now() - start);
    }
    ASSERT_EQ(shownAt.size(), 2u);
    // 0.2 s of start wait plus one interval of 0.1 s gives 0.3 s, and the second character follows
    // at 0.4 s. A character can appear only on a frame, hence the tolerance of one frame with a
    // little room for rounding.
    EXPECT_NEAR(shownAt[0], 0.3, kFrame * 1.01) << "start wait, then the first interval";
    EXPECT_NEAR(shownAt[1], 0.4, kFrame * 1.01);
    EXPECT_EQ(finishes, 1);
}

TEST_F(TextFixture, SkipDuringTheStartWaitLetsTheWaitEndThenShowsAll) {
    PortraitText& row = RowText<PortraitText>();
    const double start = Now();
    row.Show("abc", 0.5f);
    Frame(2);
    // The skip falls well inside the 0.5 s wait. It must not shorten the wait, only the typing
    // after it.
    row.SkipDialog();
    while (row.pureText.empty() && Now() - start < 1.0) Frame();
    // The loop stops on the first frame with text, so Now() is the moment the text appeared. The
    // bounds allow it from the end of the wait to one frame later.
    EXPECT_GE(Now() - start, 0.5 - 1e-6);
    EXPECT_LE(Now() - start, 0.5 + kFrame * 1.01);
    EXPECT_EQ(row.pureText, "abc") << "every character in the frame the wait ends";
    EXPECT_EQ(finishes, 1);
}

TEST_F(TextFixture, SkipAfterTheFinishChangesNothingAndShowRestarts) {
    PortraitText& row = RowText<PortraitText>();
    row.Show("ab", 0.0f);
    Frame(3);
    ASSERT_EQ(finishes, 1);
    // With nothing left to type, a skip must leave hasIntervalTime set. Otherwise it would carry
    // over to a later text.
    row.SkipDialog();
    EXPECT_TRUE(row.hasIntervalTime);
    Frame(3);
    EXPECT_EQ(finishes, 1);
    row.ClearWords();
    // The bool turns the intervals off, which a start wait of 0.0f does not: that would still type
    // one character per frame.
    row.Show("cd", false);
    Frame();
    EXPECT_EQ(row.pureText, "cd") << "without intervals the rest comes with the first character";
    EXPECT_EQ(finishes, 2);
}

TEST_F(TextFixture, ANewShowStopsTheTypingOfTheLastText) {
    PortraitText& row = RowText<PortraitText>();
    row.Show("abc", 0.0f);
    Frame();
    row.ClearWords();
    // Had the routine of "abc" survived, its "b" and "c" would mix into "xy" within these five
    // frames, and its end would count as a second finish.
    row.Show("xy", 0.0f);
    Frame(5);
    EXPECT_EQ(row.pureText, "xy");
    EXPECT_EQ(finishes, 1);

    PortraitBox& box = Box();
    box.Show("abc", 0.0f);
    Frame();
    // Clearing without a new Show must also end the typing, or the remaining characters would turn
    // up as children during the 30 frames.
    box.ClearWords();
    Frame(30);
    EXPECT_TRUE(box.GetTransform().Children().empty()) << "nothing typed into a cleared box";
    EXPECT_EQ(finishes, 1) << "the cleared text does not finish";
}

// The box fades each character in over 0.2 s; it finishes when the last fade ends, or at once after a skip.
TEST_F(TextFixture, BoxFinishesWithTheLastFadeInOrAtOnceAfterASkip) {
    PortraitBox& box = Box();
    box.Show("ab", 0.0f);
    // The box creates both characters during Show, at alpha 0. Typing then merely starts their
    // fades one after the other.
    ASSERT_EQ(box.everyWords.size(), 2u);
    EXPECT_EQ(LabelOf(*box.everyWords[0].Get()).Alpha(), 0.0f);
    // One character starts per frame, so the second fade begins in frame two and is still at 0
    // when that frame ends. The 0.2 s are measured from here.
    Frame(2);
    const double lastStarted = Now();
    EXPECT_EQ(LabelOf(*box.everyWords[1].Get()).Alpha(), 0.0f);
    while (finishes == 0 && Now() - lastStarted < 1.0) {
        Frame();
        if (finishes == 0) {
            EXPECT_LT(LabelOf(*box.everyWords[1].Get()).Alpha(), 1.0f);
        }
    }
    EXPECT_NEAR(Now() - lastStarted, 0.2, kFrame * 1.01);
    EXPECT_EQ(LabelOf(*box.everyWords[1].Get()).Alpha(), 1.0f);
    EXPECT_EQ(box.GetTransform().Children().size(), 2u);

    box.ClearWords();
    EXPECT_TRUE(box.GetTransform().Children().empty()) << "the characters go at once";
    EXPECT_TRUE(box.txtTemplate) << "the template lives outside the box";
    box.Show("cde", 0.0f);
    // Starts the fade of "c" before the skip. The last check covers "c" too, so a skip also
    // completes a fade that is already running.
    Frame();
    box.SkipDialog();
    Frame();
    EXPECT_EQ(finishes, 2) << "after a skip the rest starts at full alpha in one frame";
    for (const auto& word : box.everyWords) EXPECT_EQ(LabelOf(*word.Get()).Alpha(), 1.0f);
}

struct DieCase {
    const char* name;
    bool box;
    float dieTime;
    // Both cases die over 0.3 s. The box calls back after 0.4 s because its words fade during that
    // wait; the row fades for 0.3 s first and then waits the same 0.4 s, giving 0.7 s.
    double callbackAfter;
};

class DieTest : public TextFixture, public ::testing::WithParamInterface<DieCase> {};

TEST_P(DieTest, FadesThenCallsBack) {
    const DieCase& c = GetParam();
    WordBase* text = nullptr;
    Engine::UILabel* faded = nullptr;
    if (c.box) {
        PortraitBox& box = Box();
        box.Show("ab", 0.0f);
        // Skipping brings the characters to full alpha at once, so the fade-out below starts from
        // 1.
        box.SkipDialog();
        Frame(2);
        faded = &LabelOf(*box.everyWords.back().Get());
        text = &box;
    } else {
        PortraitText& row = RowText<PortraitText>();
        row.Show("ab", false);
        Frame();
        faded = row.uiLabel.Get();
        text = &row;
    }
    ASSERT_EQ(finishes, 1);
    const double start = Now();
    // Stays negative until the callback runs. If it never does, the loop gives up after 2 s and
    // the comparison with callbackAfter fails.
    double calledAt = -1;
    // OnDie is called through the base type, so one test body serves both the row and the box.
    text->StartRoutine(text->OnDie(c.dieTime, [&] { calledAt = Now() - start; }));
    Frame();
    EXPECT_LT(faded->Alpha(), 1.0f);
    EXPECT_GT(faded->Alpha(), 0.0f);
    while (calledAt < 0 && Now() - start < 2.0) Frame();
    EXPECT_NEAR(calledAt, c.callbackAfter, kFrame * 1.01);
    EXPECT_EQ(faded->Alpha(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Texts, DieTest,
                         ::testing::Values(DieCase{"RowLabelFadesFirst", false, 0.3f, 0.7},
                                           DieCase{"BoxWordsFadeMeanwhile", true, 0.3f, 0.4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace TextTest
