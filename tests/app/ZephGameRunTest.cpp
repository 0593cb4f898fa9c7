// zeph-game as a player starts it: straight from the build folder, from any working directory.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "core/startup/SetupConfig.h"
#include "engine/io/FileSystem.h"
#include "engine/nrbf/Writer.h"
#include "support/TempFolder.h"

namespace {

struct RunResult {
    int status = -1;
    std::string output;
};

// Runs the game from `workDir` with standard error captured.
RunResult RunGame(const std::string& workDir, const std::string& args) {
    const char* game = std::getenv("ZEPH_GAME");
    EXPECT_NE(game, nullptr) << "ZEPH_GAME names the binary under test";
    if (!game) return {};
    const std::string command = "cd '" + workDir + "' && exec '" + game + "' " + args + " 2>&1";
    RunResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
    const int raw = ::pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

TEST(ZephGameRun, FindsTheBuiltPackageFromAnyWorkingDirectory) {
    Engine::TempFolder persistent;
    Engine::TempFolder elsewhere;
    for (const std::string& dir : {std::string("/"), elsewhere.Path().string()}) {
        auto run = RunGame(dir, "--headless --frames 30 --persistent '" + persistent.Path().string() + "'");
        EXPECT_EQ(run.status, 0) << dir << "\n" << run.output;
        // The setup file of the sample data names its version; without the package it would be empty.
        EXPECT_NE(run.output.find("版本：0.1.0"), std::string::npos) << dir << "\n" << run.output;
    }
}

TEST(ZephGameRun, AFolderWithoutAssetsIsOneClearErrorAndStatusTwo) {
    Engine::TempFolder persistent;
    Engine::TempFolder empty;
    auto run = RunGame("/", "--headless --frames 30 --data '" + empty.Path().string() + "' --persistent '" +
                                persistent.Path().string() + "'");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "zeph-game: no packaged data in " + empty.Path().string() +
                              " (it has no assets/ folder); pass --data with the folder that holds assets/\n");
}

// The game's log of a headless run, as the persistent folder keeps it.
std::string GameLog(const Engine::TempFolder& persistent) {
    std::string text;
    for (const auto& file : std::filesystem::directory_iterator(persistent.Path() / "Log")) {
        std::ifstream in(file.path());
        text.append(std::istreambuf_iterator<char>(in), {});
    }
    return text;
}

// The sample key script's Return on the title starts a new game in a headless run as in a window.
TEST(ZephGameRun, TheSampleKeysLeadFromTheTitleIntoTheGameScene) {
    const char* source = std::getenv("ZEPH_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    for (const bool keys : {false, true}) {
        Engine::TempFolder persistent;
        const std::string script = std::string(" --keys '") + source + "/scripts/playthrough.keys'";
        auto run = RunGame("/", "--headless --frames 600 --persistent '" + persistent.Path().string() + "'" +
                                    (keys ? script : ""));
        ASSERT_EQ(run.status, 0) << run.output;
        const std::string log = GameLog(persistent);
        EXPECT_NE(log.find("切换场景:MainScene"), std::string::npos) << log;
        EXPECT_EQ(log.find("切换场景:GameScene") != std::string::npos, keys) << log;
    }
}

// The setup comes from the given file instead of the package, so a test can point the game at another
// update server.
TEST(ZephGameRun, ASetupFileOfItsOwnReplacesThePackagedOne) {
    Engine::TempFolder folder;
    Zeph::SetupConfig setup;
    setup.versionId = "7.7.7.7";
    const auto bytes = Engine::Nrbf::WriteObject(setup);
    ASSERT_TRUE(bytes) << bytes.error();
    ASSERT_TRUE(Engine::FileSystem::Write(folder / "setup.gdata", *bytes));
    auto run = RunGame(folder.Path().string(), "--headless --frames 5 --persistent p --setup setup.gdata");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("版本：7.7.7.7"), std::string::npos) << run.output;
}

struct RefusedRun {
    std::string name;
    std::string args;
    std::string error;  // the first line of the output
};

class RefusedRunTest : public ::testing::TestWithParam<RefusedRun> {};

// Refused before the first frame, with status 2; "KEYS" stands for a key script with a bad second line.
TEST_P(RefusedRunTest, SaysWhyWithStatusTwo) {
    Engine::TempFolder folder;
    std::ofstream(folder / "bad.keys") << "5 press Return\n6 down Mouse1\n";
    const auto withKeys = [&](std::string text) {
        if (const size_t at = text.find("KEYS"); at != std::string::npos)
            text.replace(at, 4, folder / "bad.keys");
        return text;
    };
    auto run = RunGame(
        "/", "--headless --frames 5 --persistent '" + (folder / "p") + "' " + withKeys(GetParam().args));
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_EQ(run.output.substr(0, run.output.find('\n')), withKeys(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(
    Options, RefusedRunTest,
    ::testing::Values(RefusedRun{"ShotAtFrameZero", "--screenshot-at 0:a.png",
                                 "zeph-game: --screenshot-at needs FRAME:FILE with a frame from 1"},
                      RefusedRun{"ShotWithoutFile", "--screenshot-at 5:",
                                 "zeph-game: --screenshot-at needs FRAME:FILE with a frame from 1"},
                      RefusedRun{"ShotWithoutFrame", "--screenshot-at a.png",
                                 "zeph-game: --screenshot-at needs FRAME:FILE with a frame from 1"},
                      RefusedRun{"ShotInAHeadlessRun", "--screenshot-at 3:a.png",
                                 "zeph-game: --screenshot-at needs a window: a headless run shows no frames"},
                      RefusedRun{"KeysWithoutFile", "--keys", "zeph-game: --keys needs a file"},
                      RefusedRun{"SetupWithoutFile", "--setup", "zeph-game: --setup needs a file"},
                      RefusedRun{"SetupMissing", "--setup /no/such.gdata",
                                 "zeph-game: --setup: no file /no/such.gdata"},
                      RefusedRun{"BadKeyScript", "--keys KEYS",
                                 "zeph-game: --keys: KEYS: line 2: \"Mouse1\" is a mouse button"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
