// The interaction listener's choice of the one task a player event runs, among many tasks waiting on
// events of the map: each waiting task's preconditions are looked up among the day's tasks.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/scene/SceneObject.h"
#include "story/GameFacade.h"
#include "story/tasks/NormalTask.h"
#include "story/tasks/PlayerEventListener.h"
#include "story/tasks/TrackMgr.h"
#include "support/Quiet.h"

namespace {

using namespace Zeph;

PlayerEvent Click(int32_t entity) {
    PlayerEvent pe;
    pe.characterId = entity;
    pe.playerEvent = EPlayerEvent::鼠标点击;
    return pe;
}

// `count` tasks of the day, one in `every` of them on the clicked event and the rest spread over other
// objects; each has two preconditions that hold.
void BM_ChooseExecutableTask(benchmark::State& state, int every) {
    Engine::HeadlessEngine engine(1.0f / 60.0f, EngineTest::Quiet());
    engine.GetWorld().CreateObject("GameFacade").AddComponent<GameFacade>();
    TrackMgr& tracker = *GameFacade::GetTrackMgr();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto task = std::make_shared<NormalTask>();
        task->tid = 200000 + i;
        task->evt = std::make_shared<PlayerEvent>(Click(i % every == 0 ? 3202 : 2000 + i % 500));
        for (int p = 1; p <= 2; ++p) {
            auto need = std::make_shared<PreTaskNeed>();
            need->taskID = 200000 + (i + p) % count;
            need->stateNeed = false;  // not finished, as wanted
            task->pre.push_back(need);
        }
        tracker.taskDic[task->tid] = task;
        PlayerEventListener::AddObserver(*task->evt, task);
    }
    const PlayerEvent clicked = Click(3202);
    for (auto _ : state) benchmark::DoNotOptimize(PlayerEventListener::GetEventExecutable(clicked));
    if (!PlayerEventListener::GetEventExecutable(clicked)) state.SkipWithError("no task was chosen");
    state.SetComplexityN(count);
    PlayerEventListener::Clear();
}
BENCHMARK_CAPTURE(BM_ChooseExecutableTask, a_tenth_on_the_event, 10)
    ->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK_CAPTURE(BM_ChooseExecutableTask, all_on_the_event, 1)
    ->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
