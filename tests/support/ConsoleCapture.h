#pragma once
// A headless runtime for game-code tests: a temporary persistent folder and a console that starts from
// nothing (its statics outlive a runtime), with the console's lines readable as text.

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "diagnostics/KSConsole.h"
#include "diagnostics/KSLogger.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"

namespace EngineTest {

class GameEngine {
public:
    // `applicationData`: the folder holding assets/, none by default.
    explicit GameEngine(float frameTime = 1.0f / 60.0f, std::string applicationData = {}) {
        Kestrel::KSConsole::ResetForTest();
        Kestrel::KSLogger::Enable(true);
        Engine::RuntimeOptions options = Quiet();
        options.paths.persistentData = persistent.Path().string();
        options.paths.applicationData = std::move(applicationData);
        engine = std::make_unique<Engine::HeadlessEngine>(frameTime, options);
    }
    ~GameEngine() {
        engine.reset();
        Kestrel::KSConsole::ResetForTest();
    }

    Engine::HeadlessEngine& operator*() { return *engine; }
    Engine::HeadlessEngine* operator->() { return engine.get(); }

    // The console's untagged lines so far, without their time stamps.
    std::vector<std::string> ConsoleLines() {
        std::vector<std::string> lines;
        for (const auto& m : Kestrel::KSConsole::Instance()->GetAllCurrentTypeMessages()) {
            std::string text = m.text;
            if (text.size() > 11 && text[0] == '[' && text[9] == ']') text = text.substr(11);
            lines.push_back(text);
        }
        return lines;
    }
    bool Logged(const std::string& line) {
        for (const auto& l : ConsoleLines())
            if (l == line) return true;
        return false;
    }

    // The packaged sample data the build compiles from content/.
    static std::string SamplePackage() {
        const char* dir = std::getenv("ZEPH_BINARY_DIR");
        return std::string(dir ? dir : ".") + "/package";
    }

    Engine::TempFolder persistent;
    std::unique_ptr<Engine::HeadlessEngine> engine;
};

}  // namespace EngineTest
