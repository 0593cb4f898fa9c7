/*
 * Checks how the console keeps its messages and picks the ones to show. A message goes into the
 * queue of its tag, found without regard to case, and each queue has a limited length. What
 * Shown() returns depends on two settings held by the console, the chosen tag and the chosen kind,
 * so the tests log first, set a filter and then read. The first Console() call makes the console,
 * whose greeting is an untagged message and counts in the unfiltered results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConsoleFixture.h"

namespace DiagnosticsTest {
namespace {

using QueueTest = ConsoleTest;

// The stored texts, with tag and stamp but without the prefixes that the file and window forms
// add.
std::vector<std::string> TextsOf(const std::vector<Message>& messages) {
    std::vector<std::string> texts;
    for (const auto& m : messages) texts.push_back(m.text);
    return texts;
}

TEST_F(QueueTest, AFullQueueDropsItsOldestMessage) {
    Console();
    // The messages are numbered 0 to max + 1. The queue holds max + 1 of them, one more than the
    // constant, so exactly "0" is dropped and "1" becomes the oldest.
    for (int i = 0; i < KSConsole::maxLinesForDisplay + 2; ++i) KSConsole::Log(std::to_string(i), "cap");
    // The tag keeps the greeting out of the count, since it lies in the untagged queue.
    Console().SetCurrentShowMessageCustom("cap");
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), static_cast<size_t>(KSConsole::maxLinesForDisplay + 1));
    EXPECT_EQ(shown.front().text, "[cap]" + Stamp() + "1");
    EXPECT_EQ(shown.back().text, "[cap]" + Stamp() + std::to_string(KSConsole::maxLinesForDisplay + 1));
}

TEST_F(QueueTest, TagsShareAQueueWhateverTheirCaseAndKeepTheirOwnInTheText) {
    Console();
    KSConsole::Log("one", "Net");
    KSConsole::LogWarning("two", "NET");
    KSConsole::Log("plain");
    // A third spelling still finds the queue, while each text keeps the spelling its caller used.
    Console().SetCurrentShowMessageCustom("nEt");
    EXPECT_EQ(TextsOf(Shown()),
              (std::vector<std::string>{"[Net]" + Stamp() + "one", "[NET]" + Stamp() + "two"}));
    // The empty tag chooses the untagged queue; it does not mean all queues.
    Console().SetCurrentShowMessageCustom("");
    const auto untagged = TextsOf(Shown());
    EXPECT_EQ(untagged.back(), Stamp() + "plain");
    EXPECT_EQ(untagged.size(), 2u);  // the greeting and "plain"
}

TEST_F(QueueTest, TheKindFilterChoosesWhatIsShown) {
    Console();
    KSConsole::Log("n");
    KSConsole::LogWarning("w");
    KSConsole::LogError("e");
    KSConsole::Log("a\nb", Kind::OUTPUT);
    // The filter takes the kind as an int so that -1 can stand for every kind.
    Console().SetCurrentShowMessageType(static_cast<int>(Kind::ERROR));
    EXPECT_EQ(TextsOf(Shown()), (std::vector<std::string>{Stamp() + "e"}));

    Console().SetCurrentShowMessageType(static_cast<int>(Kind::OUTPUT));
    // Two lines logged in one call stay one message.
    auto output = Shown();
    ASSERT_EQ(output.size(), 1u);
    // The console's own output lines are white, with "= " on every line in both forms.
    EXPECT_EQ(output[0].ToGUIString(), "<color=#FFFFFF>= a\n= b\n</color>");
    EXPECT_EQ(output[0].ToString(), "= a\n= b\n");

    Console().SetCurrentShowMessageType(-1);
    // The greeting, "n", "w", "e" and the output message.
    EXPECT_EQ(Shown().size(), 5u);  // with the greeting
}

TEST_F(QueueTest, ClearEmptiesEveryQueue) {
    Console();
    KSConsole::Log("untagged");
    KSConsole::Log("tagged", "net");
    KSConsole::Clear();
    // The greeting goes too, so the untagged queue is truly empty and not back at its starting
    // state.
    EXPECT_TRUE(Shown().empty());
    Console().SetCurrentShowMessageCustom("net");
    EXPECT_TRUE(Shown().empty());
}

// In an editor, tags listed in the stored setting go to the platform log instead of the console.
TEST_F(QueueTest, ListedTagsGoToThePlatformLogInAnEditor) {
    StartEngine();
    // Stored before Console() makes the console. Tags are separated by spaces; the double space
    // and the one at the end must not add a tag or spoil "ui".
    ASSERT_TRUE(engine->GetRuntime().GetPrefs().SetString("KVDEBUG_2U_MSG", "net  ui "));
    std::vector<Engine::LogEntry> platform;
    engine->GetRuntime().GetLog().Subscribe([&](const Engine::LogEntry& e) { platform.push_back(e); });
    Console();
    KSConsole::isEditor = true;

    KSConsole::LogWarning("slow", "Net");
    KSConsole::LogError(std::nullopt, "UI");
    KSConsole::Log("kept", "other");
    // "Net" and "UI" match the lower-case list and keep their spelling in the entry, which has no
    // stamp. "other" is not listed and stays in the console.
    ASSERT_EQ(platform.size(), 2u);
    EXPECT_EQ(platform[0].text, "[Net]slow");
    EXPECT_EQ(platform[0].type, Engine::LogType::Warning);
    EXPECT_EQ(platform[1].text, "[UI]<null>");
    EXPECT_EQ(platform[1].type, Engine::LogType::Error);

    Console().SetCurrentShowMessageCustom("net");
    EXPECT_TRUE(Shown().empty());
    Console().SetCurrentShowMessageCustom("other");
    EXPECT_EQ(Shown().size(), 1u);

    // The setting is still stored, but outside an editor it has no effect, so the "net" queue now
    // gets its first message. This also puts the static back for later tests.
    KSConsole::isEditor = false;
    KSConsole::Log("not routed outside an editor", "net");
    Console().SetCurrentShowMessageCustom("net");
    EXPECT_EQ(Shown().size(), 1u);
}

}  // namespace
}  // namespace DiagnosticsTest
