// Panel service costs: opening a panel of many widgets from its cached template, through its first
// frame (the show and the layout), as the game opens its screens.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "core/loop/GameComponents.h"
#include "engine/assets/FolderSource.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/scene/World.h"
#include "engine/ui/UIRoot.h"
#include "WidgetRows.h"
#include "support/Quiet.h"
#include "support/ScratchFolder.h"
#include "ui/UIBase.h"
#include "ui/UIService.h"

namespace {

using nlohmann::json;

// A fixed panel of `count` widgets: sliced sprites with hit boxes and click triggers, and plain labels.
json PanelTemplate(int count) {
    const json children = Bench::WidgetRows(count, 16, json::object());
    return {{"name", "Panel"},
            {"components", json::array({{{"class", "Zeph.UIBase"}, {"fields", {{"FormMode", 1}, {"depth", 5}, {"useAlpha", false}}}},
                                        {{"class", "UIPanel"}}})},
            {"children", children}};
}

struct Service {
    Service() {
        auto& runtime = engine.GetRuntime();
        Zeph::RegisterGameComponents(runtime.GetComponents());
        runtime.GetAssets().AddSource(std::make_shared<Engine::FolderSource>(folder.Path()));
        std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x80\0\0\0\x80", 24);
        std::ofstream(folder / "ui.png", std::ios::binary) << png << std::string(5, '\0');
        json sprites = json::array();
        for (int i = 0; i < 16; ++i)
            sprites.push_back({{"name", "s" + std::to_string(i)}, {"x", i % 4 * 32}, {"y", i / 4 * 32}, {"width", 32},
                               {"height", 32}, {"border", {4, 4, 4, 4}}});
        std::ofstream(folder / "ui.atlas") << json{{"texture", "ui.png"}, {"sprites", sprites}}.dump();
        // Without bundles the service has no root of its own: the panels go under one made here.
        engine.GetWorld().CreateObject("UI Root").AddComponent<Engine::UIRoot>();
        ui = &Zeph::UIService::Instance();
        root = engine.GetWorld().FindObjectsOfType<Engine::UIRoot>().front();
        ui->GetTransform().SetParent(&root->GetTransform(), false);
    }
    Engine::ScratchFolder folder;
    Engine::HeadlessEngine engine{1.0f / 60, EngineTest::Quiet()};
    Zeph::UIService* ui = nullptr;
    Engine::UIRoot* root = nullptr;
};

void BM_OpenPanelFromTemplate(benchmark::State& state) {
    Service s;
    s.ui->CacheUI[Zeph::UIName::UIDialogLog] = std::make_shared<Engine::TemplateAsset>(
        "bench.template", Engine::AssetKind::Template, PanelTemplate(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        Zeph::UIBase* panel = s.ui->OpenUI(Zeph::UIName::UIDialogLog);
        if (!panel) {
            state.SkipWithError("the panel did not open");
            break;
        }
        s.engine.Step();  // its first frame: the show, then the layout of every widget
        state.PauseTiming();
        s.ui->CloseUI(Zeph::UIName::UIDialogLog);
        s.engine.Step();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenPanelFromTemplate)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
