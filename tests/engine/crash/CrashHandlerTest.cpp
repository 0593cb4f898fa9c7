/*
 * Runs the crash handler in forked children and reads the reports they leave in a temporary
 * folder. The child installs the handler and then crashes or reports; the parent waits for it to
 * end before looking at its exit status and its file. Forking keeps the fatal signal and the
 * once-only install out of the test process.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "engine/crash/CrashHandler.h"
#include "engine/io/FileSystem.h"
#include "support/TempFolder.h"

namespace {

// Gives an empty text unless exactly one file matches, so a missing report and a surplus one both
// fail the callers' searches.
std::string OnlyReport(const Engine::TempFolder& folder, const char* pattern) {
    auto names = Engine::FileSystem::List(folder.Path(), pattern, Engine::FileSystem::EntryKind::Files);
    if (!names || names->size() != 1) return {};
    std::ifstream in(folder.Path() / names->front());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CrashHandlerTest, AFatalSignalLeavesAReportAndStillEndsTheProcess) {
    Engine::TempFolder folder;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Engine::CrashHandler::Install(folder.Path().string(), "1.2.3");
        Engine::CrashHandler::SetUser("tester");
        std::raise(SIGABRT);
        _exit(0);  // not reached
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The handler must let the signal end the process: a normal exit would fail here even with a
    // report written.
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGABRT);
    const std::string report = OnlyReport(folder, "crash-*.txt");
    EXPECT_NE(report.find("signal 6"), std::string::npos) << report;
    EXPECT_NE(report.find("version 1.2.3"), std::string::npos);
    EXPECT_NE(report.find("user tester"), std::string::npos);
}

TEST(CrashHandlerTest, InstallsOnceAndReportsCaughtExceptions) {
    Engine::TempFolder folder;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Were this early call to write a file, there would be two reports and OnlyReport would
        // return nothing.
        Engine::CrashHandler::ReportException("before", "not installed: nothing written");
        const bool first = Engine::CrashHandler::Install(folder.Path().string(), "v");
        const bool second = Engine::CrashHandler::Install("/nowhere", "v");
        Engine::CrashHandler::ReportException("bad state", "while loading");
        // The child's results reach the parent only through its exit code: 0 means the first
        // install worked and the second was turned down.
        _exit(first && !second ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string report = OnlyReport(folder, "exception-*.txt");
    EXPECT_NE(report.find("exception bad state\ndescription while loading"), std::string::npos) << report;
}

}  // namespace
