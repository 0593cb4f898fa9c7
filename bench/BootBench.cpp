// The whole process as a player starts it: zeph-game headless on the sample package the build made, from
// a fresh persistent folder, timed by the wall clock from its start to the title scene's first frame,
// which the title menu's opening line marks on standard error. The process is ended there. The logo
// panel runs on stepped game time, so its frames cost only what they draw and update (budget 0.3 s).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>

#include "support/ScratchFolder.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kTitleFrame = "OpenUI:UIMain\n";
// Ends a boot that never gets there instead of hanging the benchmark.
constexpr const char* kFrameLimit = "3000";

struct Boot {
    bool reached = false;
    Clock::duration toTitle{};  // from just before the spawn
    std::string output;
};

// Starts the game with standard error on a pipe, reads until the title frame's line, then kills it.
Boot RunToTitle(const std::string& persistent) {
    Boot boot;
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return boot;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string game = ZEPH_GAME, headless = "--headless", frames = "--frames", limit = kFrameLimit,
                persistentFlag = "--persistent", folder = persistent;
    char* argv[] = {game.data(), headless.data(), frames.data(), limit.data(), persistentFlag.data(), folder.data(),
                    nullptr};
    pid_t pid = 0;
    const auto start = Clock::now();
    const int spawned = ::posix_spawn(&pid, game.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        boot.output = "cannot start " + game;
        return boot;
    }
    char buffer[4096];
    while (!boot.reached) {
        const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        // The line may straddle two reads.
        const size_t from = boot.output.size() > kTitleFrame.size() ? boot.output.size() - kTitleFrame.size() : 0;
        boot.output.append(buffer, static_cast<size_t>(n));
        boot.reached = boot.output.find(kTitleFrame, from) != std::string::npos;
    }
    boot.toTitle = Clock::now() - start;
    ::kill(pid, SIGKILL);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return boot;
}

void BM_BootToTitle(benchmark::State& state) {
    for (auto _ : state) {
        const Engine::ScratchFolder persistent;
        if (persistent.Path().empty()) {
            state.SkipWithError("no scratch folder for the persistent data");
            return;
        }
        const Boot boot = RunToTitle(persistent.Path().string());
        if (!boot.reached) {
            state.SkipWithError(("the title scene never came: " + boot.output).c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(boot.toTitle).count());
    }
}
BENCHMARK(BM_BootToTitle)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
