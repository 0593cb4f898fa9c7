// The whole sample story played headless, the way the end-to-end test plays it (WholeStoryPlay, with the
// pad, whose way is the longest: it passes the trial twice): the boot, the title's new game, the three
// days to the game over and the title, the plot tree's reload of day two's node and on to the good ending
// and the title. The package is built from content/ first, untimed; the iteration is the engine's start
// and the whole play, in wall time. The game keeps process-wide state from one boot to the next, so the
// play runs once per process. "realTimeMultiple" is the game time the play stepped through over the wall
// time it took (the target is at least 200).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "SamplePackage.h"
#include "core/loop/BootObjects.h"
#include "diagnostics/KSConsole.h"
#include "diagnostics/KSLogger.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/time/Time.h"
#include "story/e2e/WholeStoryPlay.h"
#include "support/Quiet.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

void BM_WholeStoryPlayThrough(benchmark::State& state) {
    Engine::ScratchFolder scratch;
    const fs::path package = scratch.Path() / "package";
    if (!BenchSupport::BuildSamplePackage(state, package)) return;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // As the test's engine: the console from nothing, logging on, a persistent folder never used.
        Kestrel::KSConsole::ResetForTest();
        Kestrel::KSLogger::Enable(true);
        Engine::RuntimeOptions options = EngineTest::Quiet();
        options.paths.applicationData = package.string();
        options.paths.persistentData = (scratch.Path() / "persistent").string();
        Engine::HeadlessEngine engine(1.0f / 60.0f, options);
        Zeph::CreateBootObjects(engine.GetWorld());
        StoryPlay::WholeStoryPlay play(engine, StoryPlay::InputKind::Gamepad);
        if (const std::string missed = play.PlayThrough(); !missed.empty()) {
            state.SkipWithError(("the play did not reach " + missed).c_str());
            return;
        }
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
        state.counters["frames"] = static_cast<double>(Engine::Time::FrameCount());
        // Headless, the clock is the stepped one: the game time played.
        state.counters["realTimeMultiple"] = Engine::Time::UnscaledTime() / wall.count();
    }
}
BENCHMARK(BM_WholeStoryPlayThrough)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
