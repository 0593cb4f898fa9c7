/*
 * Checks the console as an object in the scene and as a listener to the platform log. Instance()
 * makes the one console on first use, keeps it across scene loads and returns null once it has
 * been destroyed. While it lives, platform log entries become engine messages and lines in the log
 * file, at once from the main thread and at the next frame from other threads. Tests call
 * Console() first where the console must already be listening, and its greeting then takes the
 * first place in what is shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "ConsoleFixture.h"
#include "engine/scene/SceneObject.h"

namespace DiagnosticsTest {
namespace {

using ConsoleObjectTest = ConsoleTest;

TEST_F(ConsoleObjectTest, FirstUseMakesOneNamedObjectWithTheGreetingThatOutlivesSceneLoads) {
    KSConsole& console = Console();
    EXPECT_EQ(&Console(), &console);
    EXPECT_EQ(console.GetSceneObject().Name(), "[ZephSingleton] Kestrel.KSConsole");
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].type, Kind::SYSTEM);
    EXPECT_EQ(shown[0].text, "KSConsole\nEnter> '?' For Help");

    engine->Step();
    // The frames before and after let the scene change take effect, so a console tied to the old
    // scene would be gone by the checks below.
    engine->GetWorld().ReplaceActiveScene("next");
    engine->Step();
    EXPECT_TRUE(console.IsAlive());
    EXPECT_EQ(KSConsole::Instance(), &console);
}

TEST_F(ConsoleObjectTest, AConsoleThatDidNotComeThroughInstanceRemovesItself) {
    KSConsole& console = Console();
    Engine::SceneObject& stray = engine->GetWorld().CreateObject("stray");
    stray.AddComponent<KSConsole>();
    // The reference turns false when its object is destroyed, so the test can ask after the frame
    // without touching a dead object. The whole object goes, not just the extra component.
    const Engine::Ref<Engine::SceneObject> strayRef(&stray);
    engine->Step();
    EXPECT_FALSE(strayRef);
    EXPECT_TRUE(console.IsAlive());
    EXPECT_EQ(KSConsole::Instance(), &console);
}

TEST_F(ConsoleObjectTest, OnceDestroyedNoConsoleComesBackAndLoggingDoesNothing) {
    KSConsole& console = Console();
    engine->GetWorld().DestroyImmediate(console.GetSceneObject());
    // Null and not a new console. The fixture's ResetForTest() is what lets the next test have one
    // again.
    EXPECT_EQ(KSConsole::Instance(), nullptr);
    Kestrel::KSLogger::Log("after the end");
    // Both ways in are tried, the logger and the platform log, because either could otherwise
    // bring the console back.
    Engine::Log::Info("platform entry after the end");
    engine->Step();
    EXPECT_EQ(engine->GetWorld().FindRootObject("[ZephSingleton] Kestrel.KSConsole"), nullptr);
}

// A platform entry and the message expected from it. The file line is the same text behind "*** ".
struct CaptureCase {
    const char* name;
    Engine::LogType type;
    const char* stackTrace;
    const char* text;
};

class EngineLogCaptureTest : public ConsoleTest, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(EngineLogCaptureTest, EveryPlatformEntryBecomesAnEngineMessageAndAFileLine) {
    Console();
    Engine::Log::Write(GetParam().type, "condition", GetParam().stackTrace);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].type, Kind::ENGINE);
    EXPECT_EQ(shown[1].text, GetParam().text);
    // Lines wait in memory, so they are flushed before the folder is read.
    Console().FlushLogForTest();
    // The whole file is compared: the greeting is shown but not filed, and no line end is added
    // because the text already brings its own.
    EXPECT_EQ(AllLogText(), "*** " + std::string(GetParam().text));
}

// In the long trace the three frames of the logging calls are dropped, wherever they stand, and
// the empty line is kept. A trace ending in "b()" gets the missing line end, while one that has it
// gets no second.
INSTANTIATE_TEST_SUITE_P(
    Entries, EngineLogCaptureTest,
    ::testing::Values(
        CaptureCase{"PlainWithoutStack", Engine::LogType::Log, "", "condition\n"},
        // The logging calls' own frames are left out; the others keep their order.
        CaptureCase{
            "ErrorWithStack", Engine::LogType::Error,
            "Engine::Log::Write(Engine::LogType, std::string, std::string)+0x2a\n"
            "Zeph::TrackMgr::Finish(int)+0x10\n"
            "Kestrel::KSLogger::Log(std::optional<std::basic_string_view<char> >)+0x5\n"
            "Kestrel::KSConsole::Log(std::optional<std::basic_string_view<char> >, std::string_view)+0x9\n"
            "\n"
            "main+0x3\n",
            "condition\nZeph::TrackMgr::Finish(int)+0x10\n\nmain+0x3\n"},
        CaptureCase{"AssertWithStackWithoutFinalLineEnd", Engine::LogType::Assert, "a()\nb()",
                    "condition\na()\nb()\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsoleObjectTest, EntriesFromOtherThreadsArriveAtTheNextFrame) {
    Console();
    std::thread worker([] { Engine::Log::Warning("from a worker"); });
    worker.join();
    // Still the greeting alone, although the worker has finished: its entry waits until the main
    // thread runs a frame.
    EXPECT_EQ(Shown().size(), 1u);
    engine->Step();
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "from a worker\n");
}

}  // namespace
}  // namespace DiagnosticsTest
