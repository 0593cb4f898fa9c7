/*
 * Checks how one console message turns its input into three texts: the stored `text`, the line for
 * the log file from ToString() and the coloured form for the console window from ToGUIString(). A
 * table of cases runs through one parameterised test, with a placeholder in the expected texts
 * replaced by the current stamp. Further tests cover the cached window form and the conversion
 * between colours and hex digits. The stamp needs a running engine with a pinned clock, so the
 * message tests start one first.
 */
#include <gtest/gtest.h>

#include <string>

#include "ConsoleFixture.h"

namespace DiagnosticsTest {
namespace {

// "{t}" stands for the message's time stamp.
std::string WithStamp(std::string text, const std::string& stamp) {
    // Each search begins at the start again. It ends because a stamp such as "[21:07:44] " never
    // contains the placeholder itself.
    for (size_t at; (at = text.find("{t}")) != std::string::npos;) text.replace(at, 3, stamp);
    return text;
}

// One message and its three expected forms. `object` may be absent, which is written as "<null>"
// without a stamp.
struct FormCase {
    const char* name;
    Kind kind;
    Kestrel::LogText object;
    const char* tag;
    Engine::Color colour;
    const char* text;
    const char* file;
    const char* window;
};

class MessageFormTest : public ConsoleTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(MessageFormTest, TextFileLineAndWindowForm) {
    // The clock is pinned and no frame is stepped afterwards, so the stamp taken by the message
    // and those taken by the expectations are the same.
    StartEngine();
    const FormCase& c = GetParam();
    Message m(c.object, c.kind, c.colour, c.tag);
    EXPECT_EQ(m.text, WithStamp(c.text, Stamp()));
    EXPECT_EQ(m.ToString(), WithStamp(c.file, Stamp()));
    EXPECT_EQ(m.ToGUIString(), WithStamp(c.window, Stamp()));
    EXPECT_EQ(m.customType, c.tag);
    EXPECT_EQ(m.type, c.kind);
}

// For a tagged warning "a\nb" the text is the tag, the stamp and the lines; the file form puts "*
// " in front and a line end behind; the window form wraps the prefixed text in the colour. Output
// differs by prefixing each line: "\na\n\nb\n" loses its outer line ends and becomes "= a\n= \n=
// b\n". For output and engine messages the final line end stands inside the colour tag, for the
// other kinds behind it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MessageFormTest,
    ::testing::Values(
        FormCase{"Normal", Kind::NORMAL, "Logger Init", "", Message::defaultColor, "{t}Logger Init",
                 "{t}Logger Init\n", "<color=#FFFFFF>{t}Logger Init</color>\n"},
        // The prefix stands once, before the first line; the tag keeps the caller's case.
        FormCase{"WarningOfTwoLinesTagged", Kind::WARNING, "a\nb", "Net", Message::warningColor,
                 "[Net]{t}a\nb", "* [Net]{t}a\nb\n", "<color=#FFEB04>* [Net]{t}a\nb</color>\n"},
        FormCase{"Error", Kind::ERROR, "broken", "", Message::errorColor, "{t}broken", "** {t}broken\n",
                 "<color=#FF0000>** {t}broken</color>\n"},
        FormCase{"SystemIsNotStamped", Kind::SYSTEM, "KSConsole\nEnter> '?' For Help", "",
                 Message::systemColor, "KSConsole\nEnter> '?' For Help", "# KSConsole\nEnter> '?' For Help\n",
                 "<color=#00FF00># KSConsole\nEnter> '?' For Help</color>\n"},
        FormCase{"Input", Kind::INPUT, "clear", "", Message::inputColor, "clear", ">>> clear\n",
                 "<color=#00FF00>>>> clear</color>\n"},
        // Every line gets its prefix; the line ends around the text go, empty lines inside stay.
        FormCase{"OutputOnEveryLine", Kind::OUTPUT, "\na\n\nb\n", "", Message::outputColor, "\na\n\nb\n",
                 "= a\n= \n= b\n", "<color=#00FFFF>= a\n= \n= b\n</color>"},
        FormCase{"EngineEndsWithItsOwnLineEnd", Kind::ENGINE, "condition\n", "", Message::engineColor,
                 "condition\n", "*** condition\n", "<color=#63C5FF>*** condition\n</color>"},
        FormCase{"AbsentObject", Kind::NORMAL, std::nullopt, "", Message::defaultColor, "<null>", "<null>\n",
                 "<color=#FFFFFF><null></color>\n"},
        FormCase{"FileLineTrimsLineEnds", Kind::NORMAL, "x\n\n", "", Message::defaultColor, "{t}x\n\n",
                 "{t}x\n", "<color=#FFFFFF>{t}x\n\n</color>\n"}),
    [](const auto& info) { return std::string(info.param.name); });

using MessageTest = ConsoleTest;

TEST_F(MessageTest, WindowFormIsCachedUntilTheRecordIsSetAgain) {
    StartEngine();
    Message m("first", Kind::SYSTEM, Message::systemColor, "");
    const std::string& cached = m.ToGUIString();
    // The same address means the second call returned the stored string and built no new one.
    EXPECT_EQ(&m.ToGUIString(), &cached);
    m.Set("second", Kind::SYSTEM, Message::systemColor, "");
    // Set() has to empty the cache, or the next call would still show "first" for the new record.
    EXPECT_TRUE(m.formatted.empty());
    EXPECT_EQ(m.ToGUIString(), "<color=#00FF00># second</color>\n");
}

// Channels are floats from 0 to 1. Hex 63 is 99, stored as 99/255, and multiplying back by 255 may
// land just under 99; cutting off would then give 62, while rounding gives 63 again.
TEST(ColorHexTest, EachKindsColourRoundsToItsHexDigits) {
    EXPECT_EQ(KSConsole::ColorToHex(Message::defaultColor), "FFFFFF");
    EXPECT_EQ(KSConsole::ColorToHex(Message::warningColor), "FFEB04");
    EXPECT_EQ(KSConsole::ColorToHex(Message::errorColor), "FF0000");
    EXPECT_EQ(KSConsole::ColorToHex(Message::systemColor), "00FF00");
    EXPECT_EQ(KSConsole::ColorToHex(Message::inputColor), "00FF00");
    EXPECT_EQ(KSConsole::ColorToHex(Message::outputColor), "00FFFF");
    EXPECT_EQ(KSConsole::ColorToHex(Message::engineColor), "63C5FF");
    EXPECT_EQ(KSConsole::ColorToHex(KSConsole::HexToColor("63C5FF")), "63C5FF");
    // Six digits carry no alpha, so the colour comes out fully opaque.
    EXPECT_EQ(KSConsole::HexToColor("63C5FF").a, 1.0f);
}

}  // namespace
}  // namespace DiagnosticsTest
