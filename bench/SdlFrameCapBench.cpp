// The windowed backend's frame cap, under a virtual display (xvfb-run): an empty world run with a cap of
// 60 frames a second and vertical sync off, 120 frames an iteration, timed by the wall clock. Target:
// 60 frames a second to within a tenth of a frame (waits cut to whole milliseconds ran it at 61.4).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/runtime/Runtime.h"
#include "support/Quiet.h"

namespace {

constexpr int kRate = 60;
constexpr int kFrames = 120;

void BM_CappedFrameRate(benchmark::State& state) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto made = Engine::SdlPlatform::Create({});
    if (!made) {
        state.SkipWithError(("needs a display (xvfb-run): " + made.error()).c_str());
        return;
    }
    Engine::Runtime runtime(std::move(made.value()), EngineTest::Quiet());
    runtime.GetApplication().SetVSyncCount(0);
    runtime.GetApplication().SetTargetFrameRate(kRate);
    // The count begins at the first frame, which takes longest; timing starts a frame after it.
    runtime.RunFrame();
    runtime.RunFrame();
    for (auto _ : state)
        for (int i = 0; i < kFrames; ++i) runtime.RunFrame();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(kFrames) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CappedFrameRate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
