/*
 * Drives the console's log file from start to stop and checks what is left on disk. Lines logged
 * through KSLogger are queued and written by another thread, so a test that reads a file first
 * calls FlushLogForTest or destroys the engine. Changes the console makes per frame, such as
 * moving on to a new file or switching off after a failed write, are checked only after a
 * following engine->Step(). Clean-up of old logs is tested by filling the folder before the engine
 * and console start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ConsoleFixture.h"
#include "diagnostics/LogFolder.h"
#include "engine/time/SystemClock.h"

namespace DiagnosticsTest {
namespace {

namespace FS = Engine::FileSystem;
using LogFileTest = ConsoleTest;

size_t CountLines(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(LogFileTest, LinesGoToAFileNamedAfterTheLocalStartTimeInTheLogFolder) {
    KSConsole& console = Console();
    const std::string expected =
        LogFolder() + "/" + Kestrel::LogFolder::FileName(Engine::SystemClock::ToLocal(StartOfTest()));
    EXPECT_EQ(console.CurrentLogFilePath(), expected);
    EXPECT_TRUE(console.IsAsyncWritingLog());
    EXPECT_TRUE(FS::FolderExists(LogFolder()));

    Kestrel::KSLogger::Log("Logger Init");
    // The warning mark goes before the stamp, and the line break inside the text stays as it is,
    // so the second half starts a line with neither.
    Kestrel::KSLogger::LogWarning("a\nb");
    console.FlushLogForTest();
    // The greeting came before file logging started.
    EXPECT_EQ(ReadFile(expected), Stamp() + "Logger Init\n* " + Stamp() + "a\nb\n");
}

TEST(LogFolderTest, FileNamesFollowTheTimeFormat) {
    const auto local =
        Engine::DateTime::FromFields({2024, 3, 5, 21, 7, 44, 999}, Engine::DateTimeKind::Local);
    // The 999 milliseconds are cut off, not rounded up: 44.999 seconds still give 44. Month, day
    // and minute are padded to two digits.
    EXPECT_EQ(Kestrel::LogFolder::FileName(local), "2024-03-05-21-07-44.log");
}

TEST_F(LogFileTest, QueuedLinesAreWrittenWhenTheConsoleGoesAway) {
    Console();
    for (int i = 0; i < 25; ++i) Kestrel::KSLogger::Log("line " + std::to_string(i));
    // No flush comes first, so whatever is still queued must be written while the engine is torn
    // down.
    engine.reset();
    const std::string text = AllLogText();
    EXPECT_EQ(CountLines(text), 25u);
    for (int i = 0; i < 25; ++i)
        EXPECT_NE(text.find("] line " + std::to_string(i) + "\n"), std::string::npos) << i;
}

TEST_F(LogFileTest, StoppingWritesAtMostOneFileOfBacklogAndSaysHowManyLinesItLeft) {
    StartEngine();
    std::vector<std::string> warnings;
    engine->GetRuntime().GetLog().Subscribe([&](const Engine::LogEntry& e) {
        if (e.type == Engine::LogType::Warning) warnings.push_back(e.text);
    });
    Console();
    // Five lines over the bound, so a stop may leave at most five of them unwritten.
    const size_t queued = Kestrel::LogFileWriter::kDrainBound + 5;
    for (size_t i = 0; i < queued; ++i) Kestrel::KSLogger::Log("x");
    engine.reset();

    const size_t written = CountLines(AllLogText());
    EXPECT_GE(written, Kestrel::LogFileWriter::kDrainBound);
    size_t dropped = 0;
    if (written < queued) {
        // The writer thread may have written a pass or two before the stop.
        ASSERT_EQ(warnings.size(), 1u);
        // The count follows "with ", which is five characters long, and stoul stops at the first
        // character that is no digit. If 2 of the 5 extra lines were written early, it must read
        // 3.
        dropped = std::stoul(warnings[0].substr(warnings[0].find("with ") + 5));
    }
    EXPECT_EQ(written + dropped, queued);
}

TEST_F(LogFileTest, AFullFileHandsOverToANewOneAtTheNextFrame) {
    KSConsole& console = Console();
    const std::string first = console.CurrentLogFilePath();
    // Starts at 1, so the file ends up one line short of the limit and the step below must not
    // change it.
    for (int i = 1; i < KSConsole::maxLinesForAsyncRecord; ++i) Kestrel::KSLogger::Log("old");
    console.FlushLogForTest();
    engine->Step();  // one second later on the wall clock
    EXPECT_EQ(console.CurrentLogFilePath(), first);

    Kestrel::KSLogger::Log("old");
    console.FlushLogForTest();
    // The limit is now reached and this step makes the switch. File names resolve to seconds, so
    // the clock's advance gives the new file a different name.
    engine->Step();
    const std::string second = console.CurrentLogFilePath();
    EXPECT_NE(second, first);
    Kestrel::KSLogger::Log("new");
    console.FlushLogForTest();
    EXPECT_EQ(CountLines(ReadFile(first)), static_cast<size_t>(KSConsole::maxLinesForAsyncRecord));
    EXPECT_EQ(ReadFile(second), Stamp() + "new\n");
}

struct CleanUpCase {
    const char* name;
    int logFiles;
    int left;
};

class LogCleanUpTest : public ConsoleTest, public ::testing::WithParamInterface<CleanUpCase> {};

// Old log files get last-write times in an order unlike their names, so the test tells the two apart.
TEST_P(LogCleanUpTest, OnlyLogFilesCountAndTheNewestAreKept) {
    ASSERT_TRUE(FS::CreateFolders(LogFolder()));
    const auto base = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1000);
    std::vector<std::string> newestFirst;
    for (int i = 0; i < GetParam().logFiles; ++i) {
        // 7 and 60 share no factor, so up to 60 files get different names; i = 8 gives 56 and i =
        // 9 gives 03, a newer file with an earlier name.
        const std::string name = fmt::format("2020-01-01-00-00-{:02}.log", (i * 7) % 60);
        const std::string path = LogFolder() + "/" + name;
        ASSERT_TRUE(FS::Write(path, "old\n"));
        std::filesystem::last_write_time(path, base + std::chrono::minutes(i));
        newestFirst.insert(newestFirst.begin(), name);
    }
    // Near misses of the log name pattern. With 50 logs they bring the folder to 54 files and
    // still nothing may be deleted, so they must not enter the count.
    for (const char* other : {"notes.txt", "2020-01-01.log", "crash.log", "2020-01-01-00-00-00.log.bak"})
        ASSERT_TRUE(FS::Write(LogFolder() + "/" + other, "keep"));

    StartEngine();
    // No line is logged after this, and the expected listing has no file for the present run:
    // opening the console alone must not create one.
    Console();
    const size_t kept = std::min<size_t>(GetParam().left, newestFirst.size());
    std::vector<std::string> expected(newestFirst.begin(), newestFirst.begin() + kept);
    expected.insert(expected.end(),
                    {"2020-01-01.log", "crash.log", "2020-01-01-00-00-00.log.bak", "notes.txt"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FS::List(LogFolder(), "*", FS::EntryKind::Both).value(), expected);
}

INSTANTIATE_TEST_SUITE_P(Folders, LogCleanUpTest,
                         ::testing::Values(CleanUpCase{"FiftyAreLeftAlone", 50, 50},
                                           CleanUpCase{"FiftyOneLeaveTheTenNewest", 51, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogFileTest, AFailedWriteTurnsFileLoggingOffWithOneWarning) {
    KSConsole& console = Console();
    // A folder where the file should be: no write can succeed, whoever runs the test.
    ASSERT_TRUE(FS::CreateFolders(console.CurrentLogFilePath()));
    Kestrel::KSLogger::Log("lost");
    console.FlushLogForTest();
    engine->Step();
    EXPECT_FALSE(console.IsAsyncWritingLog());
    // A hundred more lines after the switch-off must not bring a second warning; the message count
    // below would show it.
    for (int i = 0; i < 100; ++i) Kestrel::KSLogger::Log("after");
    console.FlushLogForTest();
    engine->Step();

    Console().SetCurrentShowMessageType(static_cast<int>(Kind::ENGINE));
    const auto engineMessages = Shown();
    ASSERT_EQ(engineMessages.size(), 1u);
    EXPECT_NE(engineMessages[0].text.find("file logging is off"), std::string::npos)
        << engineMessages[0].text;
}

TEST_F(LogFileTest, AnUnusableLogFolderIsReportedAndLeavesFileLoggingOff) {
    ASSERT_TRUE(FS::Write(LogFolder(), "a file where the folder should be"));
    KSConsole& console = Console();
    EXPECT_EQ(console.CurrentLogFilePath(), "");
    Kestrel::KSLogger::Log("nowhere to go");
    console.FlushLogForTest();
    engine->Step();
    EXPECT_FALSE(console.IsAsyncWritingLog());
    Console().SetCurrentShowMessageType(static_cast<int>(Kind::ENGINE));
    const auto engineMessages = Shown();
    // Order matters: the failed creation is reported first, then the notice that file logging is
    // off.
    ASSERT_EQ(engineMessages.size(), 2u);
    EXPECT_EQ(engineMessages[0].text.rfind("CreateNewLogFile exception:", 0), 0u) << engineMessages[0].text;
    EXPECT_NE(engineMessages[1].text.find("file logging is off"), std::string::npos)
        << engineMessages[1].text;
}

}  // namespace
}  // namespace DiagnosticsTest
