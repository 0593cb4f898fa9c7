// The slots file of a play-through: SaveGame writing the sixtieth slot of a file of 60, and the file read
// back at start-up. Every slot carries a full dialogue log, a map snapshot with a dozen characters and the
// finished tasks of a long game.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "data/tables/ConfigDataManager.h"
#include "data/saves/SaveFiles.h"
#include "data/saves/SaveService.h"
#include "data/tables/TableRecords.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "support/Quiet.h"
#include "support/ScratchFolder.h"
#include "engine/io/FileSystem.h"

namespace {

using namespace Zeph;

// Doubles as the highest plot-tree node id: the fixture saves nodes 1 to 60 once each, and the
// import benchmark expects exactly this many entries back.
constexpr int kSlots = 60;

// Fills the live save with fixed, computed ids rather than random ones, so each run serialises the
// same content. Finished tasks run from 100000 to 100599.
std::shared_ptr<SaveData> LivePlayThrough() {
    auto live = std::make_shared<SaveData>(EDay::第九天);
    for (int32_t task = 0; task < 600; ++task) live->finishedTask.Add(100000 + task);
    for (uint32_t line = 0; line < SaveData::kDialogLogLimit; ++line)
        live->AddDialogLog(static_cast<int32_t>(line % 9), 90000000 + line);
    // Four questions of four topics each, 16 topics in all, with topic 0 of each question marked
    // as the answer.
    auto part = std::make_shared<ReasoningPart>();
    for (int32_t q = 0; q < 4; ++q) {
        auto question = std::make_shared<ReasoningQuestion>();
        question->reasoningQuestionId = 10900 + q;
        for (int32_t t = 0; t < 4; ++t) {
            auto topic = std::make_shared<ReasoningTopic>();
            topic->topicId = t;
            topic->isAnswer = t == 0;
            question->reasoningTopicList.push_back(topic);
        }
        part->reasoningQuestions.push_back(question);
    }
    live->reasoningInfo->nowPart = part;
    // Shares the pointer held in the part's list instead of copying it; index 2 is the question
    // with id 10902.
    live->reasoningInfo->nowQuestion = part->reasoningQuestions[2];
    for (int32_t q = 0; q < 30; ++q) live->reasoningInfo->answerQuestionSet.Add(10000 + q);
    return live;
}

// Handed to the proxy as its `saveMapData` callback, so each call builds a new snapshot and no two
// callers share one.
std::shared_ptr<TempMapData> MapSnapshot() {
    auto map = std::make_shared<TempMapData>();
    map->nowMap = EGameMap::主街道;
    map->nowWeather = EMapWeather::傍晚;
    for (int32_t id = 1; id <= 12; ++id) {
        auto role = std::make_shared<TempRoleData>();
        role->characterId = id;
        role->pos = SVector3(static_cast<float>(id), 0.5f, 0);
        role->scale = 1;
        map->roleList.push_back(role);
    }
    for (int32_t id = 0; id < 8; ++id) map->objListNeedShow.push_back(3200 + id);
    return map;
}

// A running save service with a live game, the plot-tree nodes 1..60 and a slots file of 60 slots.
class PlayThrough {
public:
    PlayThrough() : engine_(0.1f, Options(folder_)) {
        ZephConfig::setupConfig = std::make_shared<SetupConfig>();
        std::vector<std::shared_ptr<const IConfig>> nodes;
        for (uint32_t id = 1; id <= kSlots; ++id) {
            auto node = std::make_shared<PlotTreeTable>();
            node->id = id;
            // Integer division: nodes 1 to 5 fall on day 0, 6 to 11 on day 1, and node 60 alone on
            // day 10.
            node->day = id / 6;
            nodes.push_back(node);
        }
        ready_ = !folder_.Path().empty() &&
                 Kestrel::ConfigDataManager::addConfigData(PlotTreeTable::StaticClass(), nodes);
        auto proxy = std::make_shared<SceneProxy>();
        game_.RegisterProxy(proxy);
        proxy->SetSaveData(LivePlayThrough());
        proxy->saveMapData = MapSnapshot;
        proxy->getAllTaskId = [] {
            Engine::HashSet<int32_t> ids;
            // Ids 100600 to 100607 start just past the finished range, so no task is both current
            // and finished.
            for (int32_t id = 0; id < 8; ++id) ids.Add(100600 + id);
            return ids;
        };
        SaveService::CreateInstance();
        // The call stands left of `&&` so that a failed save does not short-circuit the remaining
        // ones; one failure still leaves `ready_` false.
        for (int32_t node = 1; node <= kSlots; ++node) ready_ = SaveGame(node) && ready_;
    }
    bool Ready() const { return ready_; }
    // The body runs before the members are destroyed, so the tables are reset while the engine and
    // game still exist.
    ~PlayThrough() { Kestrel::ConfigDataManager::ResetForTest(); }

    // Returns whether the slot reached the file.
    bool SaveGame(int32_t node) {
        // Kept by value, to compare with the manual save's time after the steps: a changed tick
        // count is what counts as success.
        const Engine::DateTime before = SaveService::Instance().manualSave->time;
        SaveService::Instance().SaveGame(node, node);
        // Two steps of 0.1 s, the step given to the engine in the constructor. They are part of
        // the time measured for a save.
        engine_.Step(2);  // the routine's moment of game time
        return SaveService::Instance().manualSave->time.ticks != before.ticks;
    }
    static std::string ManualFile() { return SaveFiles::GetSaveFileName(SaveFiles::kManual); }
    uint64_t FileSize() const {
        return Engine::FileSystem::FileSize(SaveFiles::SaveFolder() + ManualFile()).value();
    }

private:
    // Static because it runs in the constructor's initialiser list, before the engine exists; it
    // needs only the folder, which is already built by then.
    static Engine::RuntimeOptions Options(const Engine::ScratchFolder& folder) {
        Engine::RuntimeOptions options = EngineTest::Quiet();
        options.paths.persistentData = folder.Path().string();
        return options;
    }

    // First, so it outlives the engine, whose shutdown still writes the settings file.
    Engine::ScratchFolder folder_;
    Engine::HeadlessEngine engine_;
    Kestrel::Game game_;
    bool ready_ = false;
};

// The constructor has already saved node 60 once, so even the first timed iteration works with all
// 60 nodes saved.
void BM_SaveGameOfTheSixtiethSlot(benchmark::State& state) {
    PlayThrough play;
    // An error set before the loop keeps its body from running, so nothing is timed on an
    // incomplete fixture.
    if (!play.Ready()) state.SkipWithError("no slots file of 60 slots");
    for (auto _ : state)
        if (!play.SaveGame(kSlots)) state.SkipWithError("the slot was not written");
    state.counters["file_MB"] = static_cast<double>(play.FileSize()) / 1e6;
}
BENCHMARK(BM_SaveGameOfTheSixtiethSlot)->Unit(benchmark::kMillisecond);

void BM_ImportSaveDataOfSixtySlots(benchmark::State& state) {
    PlayThrough play;
    if (!play.Ready()) state.SkipWithError("no slots file of 60 slots");
    for (auto _ : state) {
        auto manual = SaveFiles::ImportSaveData<ManualSave>(PlayThrough::ManualFile());
        // The null check comes first, so a failed import is reported without being dereferenced;
        // the count catches a file only partly read.
        if (!manual || manual->saveDic.Count() != kSlots) state.SkipWithError("the slots did not come back");
        state.PauseTiming();  // freeing the slots is not part of reading them
        manual.reset();
        state.ResumeTiming();
    }
    // Bytes over 1e6, so decimal megabytes: 2,500,000 bytes show as 2.5.
    state.counters["file_MB"] = static_cast<double>(play.FileSize()) / 1e6;
}
BENCHMARK(BM_ImportSaveDataOfSixtySlots)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
