// A language change over many localised labels on the sample package: each label takes the language's
// text, its font through the language's UI-font template and its font size, all within the change
// itself. Each iteration switches between Simplified Chinese and English once. The budget is 5 ms for
// 1,000 labels; the larger counts show how the cost grows.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BootedSample.h"
#include "data/localisation/LocalizationService.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/scene/SceneObject.h"
#include "ui/UIService.h"
#include "ui/widgets/localization/LocalizationLabelMono.h"

namespace {

using namespace Zeph;

// The title's four captions, over and over.
constexpr uint32_t kCaptions[] = {8201, 8202, 8203, 8204};

void BM_LanguageSwitch(benchmark::State& state) {
    BenchSupport::BootedSample sample(state);
    if (!sample.booted) return;
    Engine::HeadlessEngine& engine = *sample.engine;
    LocalizationService& localization = LocalizationService::Instance();
    const auto font = localization.GetFont(EFontType::UI);
    Engine::SceneObject& panel =
        engine.GetWorld().CreateObject("Panel", &UIService::Instance().UiRoot()->GetTransform());
    const auto count = static_cast<size_t>(state.range(0));
    for (size_t i = 0; i < count; ++i) {
        Engine::SceneObject& object = engine.GetWorld().CreateObject("label", &panel.GetTransform());
        object.SetActive(false);
        auto& label = object.AddComponent<Engine::UILabel>();
        label.SetFont(font);
        label.SetFontSize(32);
        object.AddComponent<LocalizationLabelMono>().textKey = kCaptions[i % 4];
        object.SetActive(true);
    }
    engine.Step();  // the labels listen from their first frame
    bool english = false;
    for (auto _ : state) {
        english = !english;
        localization.ChangeLanguage(english ? ELanguageName::英语 : ELanguageName::简体中文);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
    localization.ChangeLanguage(ELanguageName::简体中文);
}

}  // namespace

BENCHMARK(BM_LanguageSwitch)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
