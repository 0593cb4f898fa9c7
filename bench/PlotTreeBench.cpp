// The plot tree on the sample package the content tool builds from content/, headless.
// BM_PlotTreeBuild: building and laying out a tree of n nodes over 30 days (`InitTree` on an open panel:
// the listing, the day tabs, every node with its connector, hints, save markers and the pad links), for
// n = 125, 250, 500 and 1000 to show how it grows; the budget is 10 ms at 500. Every fifth node of a day
// is locked, every third keeps a save.
// BM_PlotTreeLoad: loading a node's save into a new game scene, from the confirmed load to the slot's
// map standing with its tasks, against a plain change to that same map; the budget is 50 ms beyond the
// map change (counter beyond_map_ms).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "BootReset.h"
#include "SamplePackage.h"
#include "core/loop/BootObjects.h"
#include "core/scenes/SceneLoader.h"
#include "core/startup/ZephConfig.h"
#include "data/saves/ManualSave.h"
#include "data/saves/SaveData.h"
#include "data/saves/SaveService.h"
#include "data/saves/TempMapData.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/thread/WorkerPool.h"
#include "screens/plot/PlotTreeListing.h"
#include "screens/plot/UIPlotTree.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/tasks/TrackMgr.h"
#include "support/ScratchFolder.h"
#include "ui/UIService.h"

namespace {

using namespace Zeph;
using Clock = std::chrono::steady_clock;

constexpr int kDays = 30;
// A task of the sample's day one, kept by the loaded slot.
constexpr int32_t kSlotTask = 200008;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// A booted sample game past its logo, its state in a scratch folder.
struct BootedGame {
    explicit BootedGame(benchmark::State& state) {
        if (!BenchSupport::BuildSamplePackage(state, scratch.Path() / "package")) return;
        BenchSupport::ForgetEarlierBoot();
        engine = std::make_unique<Engine::HeadlessEngine>(1.0f / 60.0f,
                                                          BenchSupport::SampleRunOptions(scratch.Path()));
        CreateBootObjects(engine->GetWorld());
        const bool logo = engine->StepUntil(
            [] { return UIService::sInstance && UIService::sInstance->IsOpened(UIName::UIAnimationLogo); },
            240);
        if (!logo) {
            state.SkipWithError("the sample package did not boot");
            return;
        }
        UIService::Instance().CloseUI(UIName::UIAnimationLogo);
        SaveService::SystemSave().AddGuideOpened(UIPlotTree::kPlotTreeGuide);
        ready = true;
    }
    ~BootedGame() {
        engine.reset();
        BenchSupport::ForgetEarlierBoot();
    }

    Engine::ScratchFolder scratch;
    std::unique_ptr<Engine::HeadlessEngine> engine;
    bool ready = false;
};

std::shared_ptr<PlotTreeTable> Row(uint32_t id, uint32_t day, uint32_t nodeType, uint32_t plotType,
                                   uint32_t parent) {
    auto row = std::make_shared<PlotTreeTable>();
    row->id = id;
    row->name = "节点" + std::to_string(id);
    row->day = day;
    row->nodeType = nodeType;
    row->plotType = plotType;
    row->parentId = parent == 0 ? "" : std::to_string(parent);
    return row;
}

// n rows over 30 days: each day a day node, then a main line with a branch off every fourth node; the
// next day hangs from the day's last main-line node. Returns the rows; opens and saves as said above.
std::vector<std::shared_ptr<PlotTreeTable>> Tree(int n) {
    std::vector<std::shared_ptr<PlotTreeTable>> rows;
    SystemSave& settings = SaveService::SystemSave();
    const int perDay = n / kDays;
    uint32_t lastMain = 0;
    for (int d = 1; d <= kDays; ++d) {
        const int count = perDay + (d <= n % kDays ? 1 : 0);
        const auto day = static_cast<uint32_t>(d);
        const uint32_t dayId = day * 1000;
        rows.push_back(Row(dayId, day, PlotTreeListing::kDayNode, PlotTreeListing::kMainLine, lastMain));
        settings.plotOpenSet.Add(dayId);
        uint32_t main = dayId;
        for (int k = 1; k < count; ++k) {
            const uint32_t id = dayId + static_cast<uint32_t>(k);
            const bool branch = k % 4 == 0;
            rows.push_back(Row(id, day, PlotTreeListing::kPlotNode,
                               branch ? PlotTreeListing::kBranch : PlotTreeListing::kMainLine, main));
            if (!branch) main = id;
            if (k % 5 != 0) settings.plotOpenSet.Add(id);
            if (k % 3 == 0) {
                auto slot = std::make_shared<SaveData>(static_cast<EDay>(d + 1));
                slot->SetFixedId(id);
                SaveService::ManualSave().SetSave(slot);
            }
        }
        lastMain = main;
    }
    return rows;
}

void BM_PlotTreeBuild(benchmark::State& state) {
    BootedGame game(state);
    if (!game.ready) return;
    const auto rows = Tree(static_cast<int>(state.range(0)));
    if (!Kestrel::ConfigDataManager::addConfigData(
            PlotTreeTable::StaticClass(), Kestrel::ConfigDataManager::Records(rows.begin(), rows.end()))) {
        state.SkipWithError("the tree's rows were refused");
        return;
    }
    // The panel opens on no reached day, so its own build lists nothing; the timed build is of all 30.
    SaveService::Instance().NewestDay(0);
    size_t nodes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* tree = dynamic_cast<UIPlotTree*>(UIService::Instance().OpenUI(UIName::UIPlotTree));
        if (!tree) {
            state.SkipWithError("the plot tree did not open");
            break;
        }
        game.engine->Step(20);
        tree->newestDay = kDays;
        state.ResumeTiming();
        tree->InitTree();
        state.PauseTiming();
        nodes = tree->treeInteractiveDic.size();
        UIService::Instance().CloseUI(UIName::UIPlotTree);
        game.engine->Step(5);
        state.ResumeTiming();
    }
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_PlotTreeBuild)
    ->Arg(125)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

bool Standing(EGameMap map) {
    return SceneLoader::haveInstance() && !SceneLoader::Get().Changing() && SceneLoader::Get().CurrentScene &&
           SceneLoader::Get().CurrentScene->SceneName == "GameScene" && MapMgr::MapIsValid &&
           MapMgr::nowMapId == map;
}

// Steps until `done`, the frame's waits on the io workers included; the frames it took.
int FramesUntil(Engine::HeadlessEngine& engine, const std::function<bool()>& done) {
    int frames = 0;
    for (; !done() && frames < 600; ++frames) {
        engine.GetRuntime().GetWorkers().WaitIdle();
        engine.Step();
    }
    return frames;
}

void BM_PlotTreeLoad(benchmark::State& state) {
    BootedGame game(state);
    if (!game.ready) return;
    auto slot = std::make_shared<SaveData>(EDay::第一天);
    slot->SetFixedId(3);
    slot->originMapData = std::make_shared<TempMapData>();
    slot->originMapData->nowMap = EGameMap::家;
    slot->taskIdSet.Add(kSlotTask);
    SaveService::ManualSave().SetSave(slot);
    double load = 0;
    double map = 0;
    int loadFrames = 0;
    if (!SceneLoader::haveInstance()) {
        state.SkipWithError("no scene loader");
        return;
    }
    for (auto _ : state) {
        const ISceneState* before = SceneLoader::Get().CurrentScene.get();
        const auto begin = Clock::now();
        SaveService::Instance().StartFromSlot(slot);
        // The scene the slot starts, not the one it replaces.
        loadFrames += FramesUntil(*game.engine, [before] {
            return SceneLoader::Get().CurrentScene.get() != before && Standing(EGameMap::家);
        });
        const double loaded = Milliseconds(Clock::now() - begin);
        state.SetIterationTime(loaded / 1000);
        load += loaded;
        if (!Standing(EGameMap::家)) {
            state.SkipWithError("the slot's map did not stand");
            break;
        }
        // The same map changed to on its own, from the street, in the scene the slot made.
        MapMgr& maps = *GameFacade::GetMapMgr();
        maps.ChangeMap(EGameMap::主街道, true, nullptr);
        FramesUntil(*game.engine, [] { return MapMgr::MapIsValid && MapMgr::nowMapId == EGameMap::主街道; });
        const auto change = Clock::now();
        maps.ChangeMap(EGameMap::家, true, nullptr);
        FramesUntil(*game.engine, [] { return MapMgr::MapIsValid && MapMgr::nowMapId == EGameMap::家; });
        map += Milliseconds(Clock::now() - change);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = load / n;
    state.counters["map_ms"] = map / n;
    state.counters["beyond_map_ms"] = (load - map) / n;
    state.counters["load_frames"] = loadFrames / n;
}
BENCHMARK(BM_PlotTreeLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
