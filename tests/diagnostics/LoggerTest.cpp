/*
 * Checks which calls reach the console, the log file and the platform log, and in what form.
 * KSLogger carries framework lines and can be switched off; LogOutService carries game lines,
 * which reach the file whether or not KSLogger is on. The switches live in static state of
 * ZephConfig and KSLogger, so the fixture sets up the configuration before each test and resets
 * the switches afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ConsoleFixture.h"
#include "core/startup/ZephConfig.h"
#include "diagnostics/KSLog.h"
#include "diagnostics/LogOutService.h"

namespace DiagnosticsTest {
namespace {

using Kestrel::KSLog;
using Kestrel::KSLogger;
using Zeph::LogOutService;
using Zeph::ZephConfig;

class LoggerTest : public ConsoleTest {
protected:
    // The constructor runs before the test body, so a test can still change setupConfig or
    // logDebug ahead of StartLogging or a log call. Each test gets its own SetupConfig.
    LoggerTest() {
        ZephConfig::setupConfig = std::make_shared<Zeph::SetupConfig>();
        ZephConfig::logDebug = false;
    }
    ~LoggerTest() override {
        // The switch is process-wide: without this, a test that ends with KSLogger off would
        // silence the tests after it.
        KSLogger::Enable(true);
        ZephConfig::setupConfig.reset();
        ZephConfig::logDebug = false;
    }

    // The start-up of logging: the first framework line makes the console, then the setup file decides.
    void StartLogging() {
        StartEngine();
        // Must come before Enable: with testEnable false this line would be dropped afterwards,
        // yet the file is expected to hold it.
        KSLogger::Log("Logger Init");
        KSLogger::Enable(ZephConfig::EnableTest());
    }
};

class StartUpTest : public LoggerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StartUpTest, TheConsoleAlwaysExistsAndTheGameChannelAlwaysReachesTheFile) {
    ZephConfig::setupConfig->testEnable = GetParam();
    StartLogging();
    ASSERT_NE(KSConsole::Instance(), nullptr);
    EXPECT_EQ(KSLogger::Enable(), GetParam());

    KSLogger::Log("framework line");
    LogOutService::Instance().LogInfo("game line", Engine::LogType::Log);
    Console().FlushLogForTest();

    std::string expected = Stamp() + "Logger Init\n";
    if (GetParam()) expected += Stamp() + "framework line\n";
    // Game lines carry a "*** " mark and no stamp. With testEnable false the file holds two lines,
    // with true three.
    expected += "*** game line\n";
    EXPECT_EQ(AllLogText(), expected);
    const auto shown = Shown();
    EXPECT_EQ(shown.back().type, Kind::ENGINE);
    EXPECT_EQ(shown.back().text, "game line\n");
}

INSTANTIATE_TEST_SUITE_P(TestEnable, StartUpTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "TestBuild" : "ReleaseBuild"; });

TEST_F(LoggerTest, KSLogForwardsByKindAndLogsAnExceptionAsAnOrdinaryLine) {
    StartEngine();
    KSLog::LogMsg("m", Kestrel::LF_GUI);
    KSLog::LogWarning("w", Kestrel::LF_RES);
    KSLog::LogError("e");
    // Adds no entry here: the greeting and the other five calls make up the six below.
    KSLog::LogErrorInEitorPack("never shown");
    KSLog::LogException(std::runtime_error("disk full"));
    // An empty optional is shown as <null>, without a stamp.
    KSLogger::Log(std::nullopt);

    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 6u);
    const std::vector<std::pair<Kind, std::string>> expected = {
        {Kind::SYSTEM, "KSConsole\nEnter> '?' For Help"},
        {Kind::NORMAL, Stamp() + "m"},
        {Kind::WARNING, Stamp() + "w"},
        {Kind::ERROR, Stamp() + "e"},
        {Kind::NORMAL, Stamp() + "disk full"},
        {Kind::NORMAL, "<null>"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i].type, expected[i].first) << i;
        EXPECT_EQ(shown[i].text, expected[i].second) << i;
    }
}

TEST_F(LoggerTest, AnyCallWhileDisabledAddsNothing) {
    StartEngine();
    // The console is made while logging is on, so its greeting is the one entry expected; none of
    // the three calls may add a second.
    Console();
    KSLogger::Enable(false);
    KSLogger::Log("a");
    KSLogger::LogWarning("b");
    KSLog::LogError("c");
    EXPECT_EQ(Shown().size(), 1u);  // the greeting
}

struct GameLineCase {
    const char* name;
    Engine::LogType type;
    bool written;
};

class GameChannelTest : public LoggerTest, public ::testing::WithParamInterface<GameLineCase> {};

TEST_P(GameChannelTest, LogInfoWritesOnlyErrorsWarningsAndPlainEntriesAtOnce) {
    StartEngine();
    std::vector<Engine::LogEntry> platform;
    engine->GetRuntime().GetLog().Subscribe([&](const Engine::LogEntry& e) { platform.push_back(e); });
    LogOutService::Instance().LogInfo("text", GetParam().type);
    // ASSERT rather than EXPECT, since platform[0] is read next and an empty vector has no first
    // element.
    ASSERT_EQ(platform.size(), GetParam().written ? 1u : 0u);
    if (GetParam().written) {
        EXPECT_EQ(platform[0].type, GetParam().type);
        EXPECT_EQ(platform[0].text, "text");
    }
}

INSTANTIATE_TEST_SUITE_P(Types, GameChannelTest,
                         ::testing::Values(GameLineCase{"Error", Engine::LogType::Error, true},
                                           GameLineCase{"Assert", Engine::LogType::Assert, false},
                                           GameLineCase{"Warning", Engine::LogType::Warning, true},
                                           GameLineCase{"Log", Engine::LogType::Log, true},
                                           GameLineCase{"Exception", Engine::LogType::Exception, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoggerTest, LogDebugWritesOnlyWhileDebugLinesAreOn) {
    StartEngine();
    std::vector<std::string> platform;
    engine->GetRuntime().GetLog().Subscribe([&](const Engine::LogEntry& e) { platform.push_back(e.text); });
    LogOutService::Instance().LogDebug("hidden");
    // The switch is read on each call: changing it with the engine already running affects the
    // next LogDebug.
    ZephConfig::logDebug = true;
    LogOutService::Instance().LogDebug("shown");
    EXPECT_EQ(platform, std::vector<std::string>{"shown"});
}

}  // namespace
}  // namespace DiagnosticsTest
