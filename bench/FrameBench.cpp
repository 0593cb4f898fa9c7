// Frame-loop costs: a frame of many ticking components, and many routines waiting on scaled time.

#include <benchmark/benchmark.h>

#include "engine/backend/headless/HeadlessEngine.h"
#include "support/Quiet.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"

namespace {

struct Ticker : Engine::Component {
    int frames = 0;
    void OnFrame() override { ++frames; }
};

void BM_FrameWithTickingComponents(benchmark::State& state) {
    Engine::HeadlessEngine engine(1.0f / 60.0f, EngineTest::Quiet());
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine.GetWorld().CreateObject("t").AddComponent<Ticker>();
    engine.Step();  // first-frame callbacks out of the way
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithTickingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

Engine::Routine WaitOneSecond() { co_await Engine::WaitForSeconds{1.0f}; }

struct Host : Engine::Component {};

// Idle frames while 10,000 routines wait, and the one frame that wakes them all.
void BM_RoutinesWaiting(benchmark::State& state, bool wakeFrame) {
    const int count = 10000;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine::HeadlessEngine>(0.1f, EngineTest::Quiet());
        auto& host = engine->GetWorld().CreateObject("host").AddComponent<Host>();
        for (int i = 0; i < count; ++i) host.StartRoutine(WaitOneSecond());
        engine->Step(wakeFrame ? 9 : 5);  // 0.9 s: the next frame wakes them
        state.ResumeTiming();
        engine->Step();
        state.PauseTiming();
        if (wakeFrame && engine->GetRuntime().GetRoutines().WaitingCount() != 0) state.SkipWithError("not all woke");
        engine.reset();  // tearing down 10,000 routines is not part of the frame
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_RoutinesWaiting, idle_frame, false)->Iterations(50)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RoutinesWaiting, wake_frame, true)->Iterations(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
