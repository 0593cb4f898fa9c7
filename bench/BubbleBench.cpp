// The dialogue log and the speech bubbles on the sample package. Opening the log with 2,000 recorded
// lines, through the first frame that lays its text out, must take at most 20 ms. A frame with 30
// bubbles showing (each canvas laying out its line) must cost at most 0.2 ms more than one with none.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BootedSample.h"
#include "core/loop/Game.h"
#include "data/resources/GoCacheService.h"
#include "data/saves/SaveData.h"
#include "data/saves/SceneProxy.h"
#include "data/tables/TableService.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "story/maps/MapMgr.h"
#include "ui/UIService.h"
#include "ui/widgets/bubble/BubbleDialog.h"
#include "world/characters/RoleCharacter.h"

namespace {

using namespace Zeph;

constexpr uint32_t kLines[] = {100001, 100002, 100003, 100004, 141001,
                               141002, 141003, 100006, 100007, 100009};

struct Booted : BenchSupport::BootedSample {
    explicit Booted(benchmark::State& state) : BootedSample(state) {
        if (!booted) return;
        MapMgr::MapIsValid = true;
        ok = true;
    }
    ~Booted() { MapMgr::MapIsValid = false; }

    bool ok = false;
};

void BM_DialogLogOpen(benchmark::State& state) {
    Booted booted(state);
    if (!booted.ok) return;
    auto proxy = Kestrel::Game::Get()->RetrieveProxyAs<SceneProxy>(SceneProxy::NAME);
    proxy->saveData = std::make_shared<SaveData>(EDay::第一天);
    for (int64_t i = 0; i < state.range(0); ++i)
        proxy->saveData->dialogLogList.push_back(
            std::make_shared<DialogLog>(2, kLines[i % std::size(kLines)]));
    UIService& ui = UIService::Instance();
    for (auto _ : state) {
        if (!ui.OpenUI(UIName::UIDialogLog)) {
            state.SkipWithError("the log did not open");
            break;
        }
        booted.engine->Step();
        state.PauseTiming();
        ui.CloseUI(UIName::UIDialogLog);
        booted.engine->Step();
        state.ResumeTiming();
    }
    proxy->saveData = nullptr;
}
BENCHMARK(BM_DialogLogOpen)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_BubbleFrame(benchmark::State& state) {
    Booted booted(state);
    if (!booted.ok) return;
    Engine::World& world = booted.engine->GetWorld();
    Engine::SceneObject& speaker = world.CreateObject("speaker");
    speaker.SetActive(false);
    auto& role = speaker.AddComponent<RoleCharacter>();
    role.hasModel = false;
    speaker.SetActive(true);
    booted.engine->Step();
    const auto row = TableService::GetDialogTable(141002);
    for (int64_t i = 0; i < state.range(0); ++i) {
        Engine::SceneObject* go = GoCacheService::Instance().BubbleDialog();
        auto* bubble = go ? go->GetComponent<BubbleDialog>() : nullptr;
        if (!bubble || !row) {
            state.SkipWithError("no bubble or no row");
            return;
        }
        go->GetTransform().SetParent(&speaker.GetTransform(), false);
        bubble->Init(role);
        bubble->Show(row, 0);
    }
    // Game time stands, so the bubbles stay up however many frames are measured.
    Engine::Time::SetTimeScale(0);
    booted.engine->Step();
    for (auto _ : state) booted.engine->Step();
    Engine::Time::SetTimeScale(1);
}
BENCHMARK(BM_BubbleFrame)->Arg(0)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
