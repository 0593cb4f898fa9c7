/*
 * A test writes its input with WriteAsset or WriteFile, runs the configuration code against the
 * live engine, and reads the outcome from the statics or, through Lines, from the log. Member
 * order matters: the folder is made first and removed last, with the engine's whole life inside
 * it.
 */
#pragma once
// A headless engine whose packaged and persistent folders are fresh temporary folders, with the log
// stream recorded, and the configuration's static state put back afterwards.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/startup/ZephConfig.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"

namespace CoreTest {

class ConfigTest : public ::testing::Test {
protected:
    ConfigTest() : engine(Engine::HeadlessPlatform::kDefaultFrameTime, Options(folder)) {
        // Subscribed once the engine exists, so lines it logs while being built are not recorded.
        engine.GetRuntime().GetLog().Subscribe([this](const Engine::LogEntry& e) { log.push_back(e); });
    }
    // Statics outlive the test object; a value left here would be the next test's starting state.
    ~ConfigTest() override {
        using Zeph::ZephConfig;
        ZephConfig::setupConfig.reset();
        ZephConfig::reasoningData.reset();
        ZephConfig::fullScreenSize.reset();
        ZephConfig::logDebug = false;
        ZephConfig::useDataFile = true;
        ZephConfig::isSteamDeck = false;
        ZephConfig::handlerActive = false;
        ZephConfig::kbMouseActive = false;
    }

    static Engine::RuntimeOptions Options(const Engine::TempFolder& root) {
        Engine::RuntimeOptions options = EngineTest::Quiet();
        options.paths.applicationData = root / "package";
        options.paths.persistentData = root / "persistent";
        return options;
    }

    std::string Package() const { return folder / "package"; }
    std::string Persistent() const { return folder / "persistent"; }

    // Binary mode keeps newline bytes as given. The temporary stream closes at the end of the
    // statement, so the file is complete on return.
    static void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A file under the packaged assets folder.
    void WriteAsset(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        WriteFile(std::filesystem::path(Package()) / "assets" / relative, bytes);
    }

    std::vector<std::string> Lines(Engine::LogType type) const {
        std::vector<std::string> lines;
        for (const auto& e : log)
            if (e.type == type) lines.push_back(e.text);
        return lines;
    }

    // Must stay ahead of the engine, whose constructor takes its paths from this folder.
    Engine::TempFolder folder;
    // Before the engine, whose shutdown still logs.
    std::vector<Engine::LogEntry> log;
    Engine::HeadlessEngine engine;
};

}  // namespace CoreTest
