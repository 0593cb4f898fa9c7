// The movie runner's own cost per frame: many steps holding at once, as parallel steps of one movie or as
// main-line steps of many movies.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/scene/SceneObject.h"
#include "story/GameFacade.h"
#include "story/movies/EventMgr.h"
#include "story/movies/operations/CountOperation.h"
#include "support/Quiet.h"

namespace {

using namespace Zeph;

// A step whose executor does nothing: only the runner's timing costs anything.
std::shared_ptr<BaseEvent> Holding(bool mainLine) {
    auto step = std::make_shared<CountOperation>();
    step->type = MyEventType::计数;
    step->RunTime = 1e7f;  // longer than any benchmark run
    step->bools.Set(BaseEvent::kMainLine, mainLine);
    return step;
}

void BM_RunnerFrame(benchmark::State& state, bool mainLine) {
    Engine::HeadlessEngine engine(1.0f / 60.0f, EngineTest::Quiet());
    engine.GetWorld().CreateObject("GameFacade").AddComponent<GameFacade>();
    EventMgr& events = *GameFacade::GetEventMgr();
    const int count = static_cast<int>(state.range(0));
    if (mainLine) {
        // Each movie holds its one step frame by frame.
        for (int i = 0; i < count; ++i) {
            auto rn = std::make_shared<RunNeed>();
            rn->events = {Holding(true)};
            events.Play(rn, true);
        }
    } else {
        // One movie whose steps all hold alongside it; a main-line step keeps it running.
        auto rn = std::make_shared<RunNeed>();
        for (int i = 0; i < count; ++i) rn->events.push_back(Holding(false));
        rn->events.push_back(Holding(true));
        events.Play(rn, true);
    }
    engine.Step();
    for (auto _ : state) engine.Step();
    if (!events.IsRun()) state.SkipWithError("the movies ended early");
    state.SetComplexityN(count);
}
BENCHMARK_CAPTURE(BM_RunnerFrame, parallel_steps, false)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK_CAPTURE(BM_RunnerFrame, main_line_movies, true)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
