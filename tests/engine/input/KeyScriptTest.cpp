// Key scripts: what a script file says, what it refuses, and that its keys reach the game's keyboard
// questions on their frames in a headless run.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/input/KeyScript.h"
#include "support/TempFolder.h"
#include "ui/KBMouseInput.h"

namespace Engine {
namespace {

// The text mixes line ends, tabs, comments, a blank line and frames out of order. Steps are sorted
// by frame, and within a frame they keep the script's order: LeftShift goes before W on 30. The
// press on 600 also makes a release on 601, which comes before Escape because its line does.
TEST(KeyScript, StepsComeByFrameInScriptOrderWithAPressReleasedOnTheNextFrame) {
    const auto script = KeyScript::Parse(
        "# the title, then a new game\r\n"
        "\n"
        "  600\tpress Return   # confirm\r\n"
        "30 down LeftShift\n"
        "601 down Escape\n"
        "31 up LeftShift\n"
        "30 down W\n");
    ASSERT_TRUE(script) << script.error();
    const std::vector<KeyStep> expected = {
        {30, true, KeyCode::LeftShift}, {30, true, KeyCode::W},        {31, false, KeyCode::LeftShift},
        {600, true, KeyCode::Return},   {601, false, KeyCode::Return}, {601, true, KeyCode::Escape},
    };
    EXPECT_EQ(script->Steps(), expected);
    const auto at601 = script->At(601);
    // The last two expected steps are those of frame 601. Frames without steps, before or after,
    // give an empty range.
    EXPECT_EQ(std::vector<KeyStep>(at601.begin(), at601.end()),
              std::vector<KeyStep>(expected.begin() + 4, expected.end()));
    EXPECT_TRUE(script->At(29).empty());
    EXPECT_TRUE(script->At(602).empty());
}

struct BadLine {
    std::string name;
    std::string line;
    std::string error;  // what follows "line 3: "
};

// Each case is one bad line with the exact message it must produce.
class RefusedLine : public ::testing::TestWithParam<BadLine> {};

// The bad line comes third, after lines that are fine, and the whole script is refused.
TEST_P(RefusedLine, IsNamedByItsNumber) {
    // The comment line counts too, so the bad line is number 3.
    const auto script = KeyScript::Parse("1 press A\n# fine\n" + GetParam().line + "\n9 press B\n");
    ASSERT_FALSE(script);
    EXPECT_EQ(script.error(), "line 3: " + GetParam().error);
}

// The highest frame is 2 to the power 40, and one more is refused like a number too long to hold.
// A quoted word is cut to 32 characters and an ellipsis. The text with a zero byte is given its
// length of 16, or the string would end at that byte. Control and non-ASCII characters get a
// message that doesn't repeat them.
INSTANTIATE_TEST_SUITE_P(
    Lines, RefusedLine,
    ::testing::Values(
        BadLine{"UnknownAction", "10 tap Return", "action \"tap\" is not down, up or press"},
        BadLine{"FrameZero", "0 press Return", "frame \"0\" is not a whole number from 1 to 1099511627776"},
        BadLine{"NegativeFrame", "-1 press Return",
                "frame \"-1\" is not a whole number from 1 to 1099511627776"},
        BadLine{"SignedFrame", "+5 press Return",
                "frame \"+5\" is not a whole number from 1 to 1099511627776"},
        BadLine{"FrameWithText", "5x press Return",
                "frame \"5x\" is not a whole number from 1 to 1099511627776"},
        BadLine{"FramePastTheLimit", "1099511627777 press Return",
                "frame \"1099511627777\" is not a whole number from 1 to 1099511627776"},
        BadLine{"FrameOverflowing", "99999999999999999999999 up A",
                "frame \"99999999999999999999999\" is not a whole number from 1 to 1099511627776"},
        BadLine{"UnknownKey", "10 press Enter", "no key is named \"Enter\""},
        BadLine{"KeyNamesAreExact", "10 press return", "no key is named \"return\""},
        BadLine{"NoneIsNoKey", "10 press None", "no key is named \"None\""},
        BadLine{"MouseButton", "10 down Mouse0", "\"Mouse0\" is a mouse button"},
        BadLine{"LongWordCutShort", "10 press " + std::string(100, 'K'),
                "no key is named \"" + std::string(32, 'K') + "…\""},
        BadLine{"MissingKey", "10 press", "a step is FRAME down|up|press KEY"},
        BadLine{"ExtraWord", "10 press Return now", "a step is FRAME down|up|press KEY"},
        BadLine{"NulByte", std::string("10 press Re\0turn", 16), "a step is plain ASCII text"},
        BadLine{"EscapeSequence", "10 press \x1b[2JReturn", "a step is plain ASCII text"},
        BadLine{"NotAscii", "10 press Ré", "a step is plain ASCII text"}),
    [](const auto& info) { return info.param.name; });

TEST(KeyScript, OversizedScriptsAreRefused) {
    // One big comment holds no steps, so only its size can be the reason for refusing it.
    EXPECT_FALSE(KeyScript::Parse(std::string(KeyScript::kMaxBytes + 1, '#')));
    // Each press is two steps: the line that passes the limit is named.
    std::string presses;
    for (size_t i = 1; i <= KeyScript::kMaxSteps / 2 + 1; ++i) presses += std::to_string(i) + " press A\n";
    const auto script = KeyScript::Parse(presses);
    ASSERT_FALSE(script);
    EXPECT_EQ(script.error(),
              "line " + std::to_string(KeyScript::kMaxSteps / 2 + 1) + ": more than 100000 steps");
}

TEST(KeyScript, LoadNamesTheFileAndRefusesWhatIsNoFile) {
    TempFolder folder;
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(folder / "run.keys") << "5 press Return\n6 press Nothing\n";
    const auto bad = KeyScript::Load(folder / "run.keys");
    ASSERT_FALSE(bad);
    // Load puts the path before the same message that Parse gives.
    EXPECT_EQ(bad.error(), folder / "run.keys" + ": line 2: no key is named \"Nothing\"");
    EXPECT_FALSE(KeyScript::Load(folder / "missing.keys"));
    // A folder is refused just like a missing file.
    EXPECT_FALSE(KeyScript::Load(folder.Path()));
}

// What the game's keyboard questions answer on each frame of a headless run that plays a script.
TEST(KeyScript, AHeadlessRunHandsTheKeysToTheGameOnTheirFrames) {
    HeadlessEngine engine;
    auto script = KeyScript::Parse("3 press Return\n5 down W\n7 up W\n");
    ASSERT_TRUE(script) << script.error();
    // The script is moved into the platform, so it must not be used here afterwards.
    engine.Platform().Play(std::move(*script));
    std::string returnDown, wHeld;
    for (int frame = 1; frame <= 8; ++frame) {
        engine.Step();
        // The first Step is frame 1, the same count the script uses, so the character at position
        // n of each text belongs to frame n.
        ASSERT_EQ(engine.Platform().FrameNumber(), static_cast<uint64_t>(frame));
        returnDown += Zeph::KBMouseInput::GetReturnDown() ? 'x' : '.';
        wHeld += Zeph::KBMouseInput::GetW() ? 'x' : '.';
    }
    // The down question answers only on the frame of the press, although the key is released on
    // frame 4.
    EXPECT_EQ(returnDown, "..x.....");
    // W is held from its down step on 5 until its up step: on 7 it already reads as free.
    EXPECT_EQ(wHeld, "....xx..");
}

}  // namespace
}  // namespace Engine
