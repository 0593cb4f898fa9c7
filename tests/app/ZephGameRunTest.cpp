// zeph-game as a player starts it: straight from the build folder, from any working directory.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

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

}  // namespace
