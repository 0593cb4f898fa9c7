// Panels carrying the HUD's key-hint bar and full-screen adapters, on the sample package: a steady frame
// (every adapter re-checks the screen, the bars wait) and a frame after the input device changes (every
// bar swaps its row, and the next frame lays them out). The budget is 0.2 ms of game code for a frame
// with 20 panels; the larger counts show how the cost grows.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "BootedSample.h"
#include "SamplePackage.h"
#include "core/startup/ZephConfig.h"
#include "data/resources/AtlasService.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "ui/UIService.h"
#include "ui/widgets/adapters/AdapterTip.h"

namespace {

using namespace Zeph;
using nlohmann::json;

// The HUD template's own hint bar and the full-screen widget it holds to, as the game ships them.
json HudTipBar(const std::filesystem::path& content) {
    std::ifstream file(content / "AB" / "Templates" / "UI" / "UIGame.template");
    const json hud = json::parse(file, nullptr, false);
    if (hud.is_discarded()) return {};
    json parts = json::array();
    for (const json& child : hud.value("children", json::array()))
        if (const std::string name = child.value("name", ""); name == "screen" || name == "tipBar")
            parts.push_back(child);
    return parts.size() == 2 ? parts : json();
}

json Adapted(const char* name, const char* adapter) {
    return {
        {"name", name},
        {"components",
         {{{"class", "UITexture"}, {"fields", {{"width", 1920}, {"height", 1080}}}}, {{"class", adapter}}}}};
}

// A panel: its hint bar, and full-screen backgrounds carrying each texture adapter (the bar's own screen
// widget carries the custom one).
json Panel(json parts) {
    parts.push_back(Adapted("bg", "Zeph.AdapterUITexture"));
    parts.push_back(Adapted("band", "Zeph.AdapterUITextureW"));
    return {{"name", "Panel"}, {"components", {{{"class", "UIPanel"}}}}, {"children", std::move(parts)}};
}

struct Panels : BenchSupport::BootedSample {
    explicit Panels(benchmark::State& state) : BootedSample(state) {
        if (!booted) return;
        const json hudParts = HudTipBar(BenchSupport::FindContent());
        if (hudParts.is_null()) {
            state.SkipWithError("the HUD template has no hint bar");
            return;
        }
        // The key atlases load as the HUD's bundle would load them, so the bar's sprites find theirs.
        for (const auto& [mobile, gamepad] : {std::pair{false, false}, {false, true}, {true, false}})
            AtlasService::Instance().GetKeyAtlas(mobile, gamepad);
        const json panel = Panel(hudParts);
        Engine::Transform& root = UIService::Instance().UiRoot()->GetTransform();
        for (int64_t i = 0; i < state.range(0); ++i) {
            Engine::SceneObject* made =
                engine->GetRuntime().GetTemplates().Instantiate(panel, &root, "panel.template");
            if (!made) {
                state.SkipWithError("a panel did not build");
                return;
            }
            if (auto* bar = made->GetComponentInChildren<AdapterTip>(true)) bar->Init("UIGame", 25, 25);
        }
        engine->Step();  // the adapters' first fit and the bars' first layout
        engine->Step();
        ready = true;
    }
    ~Panels() { ZephConfig::ActiveHandler(false); }
    bool ready = false;
};

void BM_SteadyFrameWithHintBars(benchmark::State& state) {
    Panels panels(state);
    if (!panels.ready) return;
    for (auto _ : state) panels.engine->Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SteadyFrameWithHintBars)->Arg(0)->Arg(20)->Arg(80)->Arg(320)->Unit(benchmark::kMicrosecond);

// Two frames per iteration: the device change swaps every row, the next frame lays the rows out.
void BM_DeviceChangeWithHintBars(benchmark::State& state) {
    Panels panels(state);
    if (!panels.ready) return;
    bool gamepad = false;
    for (auto _ : state) {
        gamepad = !gamepad;
        ZephConfig::ActiveHandler(gamepad);
        panels.engine->Step();
        panels.engine->Step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DeviceChangeWithHintBars)->Arg(0)->Arg(20)->Arg(80)->Arg(320)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
