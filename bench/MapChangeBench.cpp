// A change between the sample maps as a scene-change movie makes it: the old map torn down, the new one
// instantiated from its template and set up on its first frame, then its animation state played, which
// starts its music and sounds and places its NPCs. The game is booted on the sample package the content
// tool builds from content/. Each iteration is one map change, with the settings changed before it so
// that every tear-down writes them. The counter worst_frame_ms is the costliest single frame of the
// change on the main thread (the budget is 10 ms); the I/O that headless frames wait for at their start
// is left out of it, as a windowed game does it on the io workers, and counted as worst_io_ms instead.
// frames_to_valid counts the frames until the map was ready, which a restored map's loading wait
// allows to be one.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "BootReset.h"
#include "SamplePackage.h"
#include "core/loop/BootObjects.h"
#include "core/startup/ZephConfig.h"
#include "data/saves/SaveData.h"
#include "data/saves/SaveService.h"
#include "data/saves/SceneProxy.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/scene/SceneObject.h"
#include "engine/thread/WorkerPool.h"
#include "story/GameFacade.h"
#include "story/maps/Map.h"
#include "story/maps/MapMgr.h"
#include "story/tasks/TrackMgr.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace Zeph;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_MapChange(benchmark::State& state) {
    Engine::ScratchFolder scratch;
    if (!BenchSupport::BuildSamplePackage(state, scratch.Path() / "package")) return;
    // Repetitions run in one process; each boots anew.
    BenchSupport::ForgetEarlierBoot();
    Engine::HeadlessEngine engine(1.0f / 60.0f, BenchSupport::SampleRunOptions(scratch.Path()));
    CreateBootObjects(engine.GetWorld());
    if (!engine.StepUntil([] { return ZephConfig::loadedTable && ZephConfig::loadedSave; }, 120)) {
        state.SkipWithError("the sample package did not boot");
        return;
    }
    engine.GetWorld().CreateObject("GameFacade").AddComponent<GameFacade>();
    engine.Step();  // the tracker reads the story data
    TrackMgr* tracker = GameFacade::GetTrackMgr();
    if (!tracker || !tracker->sceneProxy || !GameFacade::GetMapMgr()) {
        state.SkipWithError("the story hub did not start");
        return;
    }
    tracker->sceneProxy->SetSaveData(std::make_shared<SaveData>(EDay::第一天));
    SaveService::Instance().CurrentDay(EDay::第一天);
    MapMgr& maps = *GameFacade::GetMapMgr();

    double worst = 0;
    double worstIo = 0;
    int framesToValid = 0;
    bool street = false;
    const auto timedFrame = [&](auto&& work) {
        const auto begin = Clock::now();
        work();
        const auto ioBegin = Clock::now();
        engine.GetRuntime().GetWorkers().WaitIdle();
        const auto ioEnd = Clock::now();
        engine.Step();
        worst = std::max(worst, Milliseconds((ioBegin - begin) + (Clock::now() - ioEnd)));
        worstIo = std::max(worstIo, Milliseconds(ioEnd - ioBegin));
    };
    for (auto _ : state) {
        street = !street;
        SaveService::Instance().SetRedDot("MapChangeBench", street);
        const EGameMap map = street ? EGameMap::主街道 : EGameMap::家;
        // The frame of the change: tear-down, instantiation and the new map's first frame.
        timedFrame([&] { maps.ChangeMap(map, true, nullptr); });
        int frames = 1;
        for (; !MapMgr::MapIsValid && frames < 300; ++frames) timedFrame([] {});
        framesToValid = std::max(framesToValid, frames);
        // The frame of the movie's weather step: music, ambient sounds and the NPCs.
        timedFrame([&] {
            if (maps.nowMap) maps.nowMap->PlayAnimation(-1, false);
        });
        if (MapMgr::nowMapId != map || !maps.nowMap) state.SkipWithError("the map was not built");
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["worst_io_ms"] = worstIo;
    state.counters["frames_to_valid"] = framesToValid;
    maps.DestroyMap();
    engine.Step();
}
BENCHMARK(BM_MapChange)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

BENCHMARK_MAIN();
