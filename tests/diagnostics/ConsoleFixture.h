#pragma once
// A headless runtime with a temporary persistent folder and a wall clock pinned to the stepped frames,
// and a console that starts from nothing (its statics outlive a runtime).

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "diagnostics/KSConsole.h"
#include "diagnostics/KSLogger.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/io/FileSystem.h"
#include "engine/time/Time.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"

namespace DiagnosticsTest {

using Kestrel::KSConsole;
using Message = Kestrel::KSConsoleMessage;
using Kind = Kestrel::KSConsoleMessageType;

// 2024-03-05 21:07:44 UTC.
inline Engine::DateTime StartOfTest() {
    return Engine::DateTime::FromFields({2024, 3, 5, 21, 7, 44, 0}, Engine::DateTimeKind::Utc);
}

class ConsoleTest : public ::testing::Test {
protected:
    ConsoleTest() {
        KSConsole::ResetForTest();
        Kestrel::KSLogger::Enable(true);
    }
    ~ConsoleTest() override {
        engine.reset();
        KSConsole::ResetForTest();
    }

    // Runs before the first logging call when a test wants to prepare the folder or the preferences.
    void StartEngine(bool pinClock = true) {
        Engine::RuntimeOptions options = EngineTest::Quiet();
        options.paths.persistentData = persistent.Path().string();
        engine = std::make_unique<Engine::HeadlessEngine>(1.0f, options);
        if (pinClock) engine->Platform().SetWallClock(StartOfTest());
    }

    KSConsole& Console() {
        if (!engine) StartEngine();
        return *KSConsole::Instance();
    }

    std::vector<Message> Shown() { return Console().GetAllCurrentTypeMessages(); }

    // "[HH:mm:ss] " of the current wall clock, as messages stamp it.
    static std::string Stamp() {
        const auto t = Engine::Time::LocalNow().Split();
        char text[16];
        std::snprintf(text, sizeof text, "[%02d:%02d:%02d] ", t.hour, t.minute, t.second);
        return text;
    }

    std::string LogFolder() const { return (persistent.Path() / "Log").string(); }

    std::vector<std::string> LogFiles() const {
        auto names = Engine::FileSystem::List(LogFolder(), "*.log", Engine::FileSystem::EntryKind::Files);
        return names ? *names : std::vector<std::string>{};
    }

    // Every log file's text, in the order of their names (their start times).
    std::string AllLogText() const {
        std::string all;
        for (const auto& name : LogFiles())
            all += Engine::FileSystem::ReadText(LogFolder() + "/" + name).value();
        return all;
    }

    static std::string ReadFile(const std::string& path) {
        auto text = Engine::FileSystem::ReadText(path);
        return text ? *text : std::string();
    }

    Engine::TempFolder persistent;
    std::unique_ptr<Engine::HeadlessEngine> engine;
};

}  // namespace DiagnosticsTest
