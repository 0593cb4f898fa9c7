// The cost of a framework log call on the main thread with file logging on: the message is queued for
// the console and its file line handed to the writer thread, which does the I/O.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "diagnostics/KSConsole.h"
#include "diagnostics/KSLogger.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "support/Quiet.h"
#include "support/ScratchFolder.h"

namespace {

void BM_KSLoggerLogWithFileLogging(benchmark::State& state) {
    const Engine::ScratchFolder folder;
    if (folder.Path().empty()) {
        state.SkipWithError(("no temporary folder from " + folder.Pattern()).c_str());
        return;
    }
    Engine::RuntimeOptions options = EngineTest::Quiet();
    options.paths.persistentData = folder.Path().string();
    auto engine = std::make_unique<Engine::HeadlessEngine>(1.0f / 60.0f, options);
    Kestrel::KSConsole* console = Kestrel::KSConsole::Instance();
    if (!console || !console->IsAsyncWritingLog()) state.SkipWithError("file logging is not on");

    for (auto _ : state) Kestrel::KSLogger::Log("Zeph::TrackMgr finished task 100231 and accepted 100232");

    // Past the timed loop: the writer's shutdown drain is not part of the call.
    engine.reset();
    Kestrel::KSConsole::ResetForTest();
}
BENCHMARK(BM_KSLoggerLogWithFileLogging)->Iterations(100000)->Repetitions(5)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
