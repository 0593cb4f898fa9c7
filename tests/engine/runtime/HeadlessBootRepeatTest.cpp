// The game booted headless on the sample data, twice: both runs must go the same way frame by frame.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "core/loop/BootObjects.h"
#include "core/loop/Game.h"
#include "core/loop/ZephMain.h"
#include "core/startup/GameLogic.h"
#include "support/ConsoleCapture.h"

namespace {

std::string StateOf(const Zeph::ZephMain& main) {
    const Kestrel::Game* game = main.GetGame();
    const auto* logic = game ? game->findObject<Kestrel::GameLogic>() : nullptr;
    if (!logic) return "-";
    for (const char* name : {"Init", "Init_UpdateRes", "Init_Load", "Login", "Start"})
        if (logic->Machine()->selfGetCurrState(name)) return name;
    return "?";
}

// The start-up state of every frame, the engine's log entries and the console's lines with their stamps,
// without stack traces: those name the caller's addresses.
std::string Boot(int frames) {
    std::string record;
    EngineTest::GameEngine engine{1.0f / 60.0f, EngineTest::GameEngine::SamplePackage()};
    // The persistent folder is new for every run.
    const std::string persistent = engine.persistent.Path().string();
    auto add = [&](std::string line) {
        for (auto at = line.find(persistent); at != std::string::npos; at = line.find(persistent, at))
            line.replace(at, persistent.size(), "<persistent>");
        record += line + "\n";
    };
    // The engine still logs as it shuts down, after the locals this writes to are gone: it stops first.
    const int listening = engine->GetRuntime().GetLog().Subscribe(
        [&](const Engine::LogEntry& e) { add("log " + std::to_string(static_cast<int>(e.type)) + " " + e.text); });
    const Zeph::ZephMain& main = Zeph::CreateBootObjects(engine->GetWorld());
    for (int i = 1; i <= frames; ++i) {
        engine->Step();
        add("frame " + std::to_string(i) + ": " + StateOf(main));
    }
    for (const auto& line : Kestrel::KSConsole::Instance()->GetAllCurrentTypeMessages())
        add("console " + line.text.substr(0, line.text.find('\n')));
    engine->GetRuntime().GetLog().Unsubscribe(listening);
    return record;
}

// In a child process of its own: the game keeps tables and singletons in statics that a second boot in
// the same process would find filled.
std::string BootApart(int frames) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        const std::string record = Boot(frames);
        for (size_t sent = 0; sent < record.size();) {
            const ssize_t n = ::write(pipeEnds[1], record.data() + sent, record.size() - sent);
            if (n <= 0) std::_Exit(1);
            sent += static_cast<size_t>(n);
        }
        std::_Exit(0);
    }
    ::close(pipeEnds[1]);
    std::string record;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) record.append(buffer, static_cast<size_t>(n));
    ::close(pipeEnds[0]);
    int status = -1;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        ADD_FAILURE() << "the boot did not end normally";
    return record;
}

TEST(HeadlessBootRepeatTest, TwoBootsReachTheSameStatesAtTheSameFramesWithTheSameLog) {
    const std::string first = BootApart(30);
    const std::string second = BootApart(30);
    EXPECT_NE(first.find("frame 30: Start\n"), std::string::npos) << first;
    EXPECT_EQ(first, second);
}

}  // namespace
