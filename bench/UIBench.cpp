// Widget toolkit costs: laying out a long mixed Chinese and Latin label once its glyphs are known,
// building widgets from a template, and a frame's layout of many visible widgets.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "engine/assets/FolderSource.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Templates.h"
#include "engine/ui/SystemFonts.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToolkit.h"
#include "engine/ui/events/UIHandlerTarget.h"
#include "WidgetRows.h"
#include "support/Quiet.h"
#include "support/ScratchFolder.h"

namespace {

using nlohmann::json;

// `count` characters of Chinese sentences with Latin words and a colour run now and then.
std::string MixedText(size_t count) {
    // The cycle of 4 phrases and the colour's cycle of 7 share no factor, so the coloured run
    // moves from phrase to phrase: index 3 at i = 3, index 2 at i = 10.
    const std::u32string phrases[] = {U"我们在街角的书店里找到了那本旧书，", U"the old book ", U"。她说：「明天见」", U"and then left, "};
    std::string text;
    size_t printed = 0;
    for (size_t i = 0; printed < count; ++i) {
        const std::u32string& phrase = phrases[i % 4];
        if (i % 7 == 3) text += "[ff6493]";
        for (char32_t c : phrase) {
            // Only printed characters count, not the colour tags. Stopping here leaves printed at
            // count + 1, which ends the outer loop too, after the tag below has closed an open
            // colour.
            if (printed++ == count) break;
            Engine::AppendUtf8(text, c);
        }
        if (i % 7 == 3) text += "[-]";
    }
    return text;
}

// The panel the buttons' click delegates call.
struct Window : Engine::UIHandlerTarget {
    void OnUIHandler(const Engine::UIHandlerCall&) override {}
};

// An engine with the widget classes registered and a scratch folder holding the atlas, its texture
// and a font, so templates find their assets by name. Members are built in order before the
// constructor body runs: the folder comes first and so outlives the engine, and rootObject and
// root refer into the engine's world.
struct Toolkit {
    Toolkit() {
        Engine::RegisterUIToolkit(engine.GetRuntime().GetComponents(), engine.GetRuntime().GetAssets());
        engine.GetRuntime().GetComponents().Register<Window>("Window");
        engine.GetRuntime().GetAssets().RegisterDecoder(".ttc", &Engine::Font::Decode);
        engine.GetRuntime().GetAssets().AddSource(std::make_shared<Engine::FolderSource>(folder.Path()));
        // The length of 24 is given because the literal holds zero bytes, at which a plain
        // conversion would stop. With the five zeros added below it makes a PNG signature and
        // header without pixels, 256 by 256 in size: the 8 by 8 cells of 32 that the atlas
        // describes.
        std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\1\0\0\0\1\0", 24);
        std::ofstream(folder / "ui.png", std::ios::binary) << png << std::string(5, '\0');
        json sprites = json::array();
        for (int i = 0; i < 64; ++i)
            sprites.push_back({{"name", "s" + std::to_string(i)}, {"x", i % 8 * 32}, {"y", i / 8 * 32}, {"width", 32}, {"height", 32},
                               {"border", {4, 4, 4, 4}}});
        std::ofstream(folder / "ui.atlas") << json{{"texture", "ui.png"}, {"sprites", sprites}}.dump();
        std::ofstream(folder / "font.ttc", std::ios::binary) << std::ifstream(UITest::kCjkFont, std::ios::binary).rdbuf();
    }
    Engine::ScratchFolder folder;
    Engine::HeadlessEngine engine{1.0f / 60, EngineTest::Quiet()};
    Engine::SceneObject& rootObject = engine.GetWorld().CreateObject("UI Root");
    Engine::UIRoot& root = rootObject.AddComponent<Engine::UIRoot>();
};

// One label, re-laid out every iteration (the text alternates between two that differ in one character).
void BM_LabelMeasureAndWrap(benchmark::State& state) {
    Toolkit kit;
    auto& label = kit.engine.GetWorld().CreateObject("Label", &kit.rootObject.GetTransform()).AddComponent<Engine::UILabel>();
    label.SetFont(UITest::LoadSystemFont(UITest::kCjkFont));
    label.SetFontSize(24);
    label.SetOverflow(Engine::UILabelOverflow::ResizeHeight);
    label.SetDimensions(800, 100);
    const std::string texts[2] = {MixedText(state.range(0)), MixedText(state.range(0)) + "."};
    // This text holds every character of the other plus the full stop, so one layout meets all the
    // glyphs. It also makes the first timed SetText, with texts[0], a real change.
    label.SetText(texts[1]);
    label.UpdateNow();  // every glyph known
    size_t i = 0;
    for (auto _ : state) {
        label.SetText(texts[i++ & 1]);
        label.UpdateNow();
        benchmark::DoNotOptimize(label.PrintedSize());
    }
    // Items are characters, so a cost that grows linearly shows as the same item rate at every
    // size.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["lines"] = static_cast<double>(label.Lines().size());
}
BENCHMARK(BM_LabelMeasureAndWrap)->Arg(1000)->Arg(5000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMicrosecond);

// A panel template of `count` widgets: sliced sprites with hit boxes and event triggers, and labels.
json PanelTemplate(int count) {
    // WidgetRows names its sprites by i % 64, which stays within the s0 to s63 the atlas defines;
    // only even i are sprites, so at most 32 of the names occur.
    const json children = Bench::WidgetRows(count, 64, {{"font", {{"asset", "font.ttc"}}}, {"fontSize", 24}, {"overflow", 2}});
    return {{"name", "Panel"},
            {"components", json::array({{{"class", "UIPanel"}, {"fields", {{"depth", 10}}}}, {{"class", "Window"}}})},
            {"children", children}};
}

void BM_BuildWidgetsFromTemplate(benchmark::State& state) {
    Toolkit kit;
    const json tree = PanelTemplate(static_cast<int>(state.range(0)));
    auto& templates = kit.engine.GetRuntime().GetTemplates();
    for (auto _ : state) {
        Engine::SceneObject* panel = templates.Instantiate(tree, &kit.rootObject.GetTransform(), "bench");
        if (!panel) {
            state.SkipWithError("the template did not build");
            break;
        }
        // Removing the panel and stepping a frame are left out of the time, and keep the panels of
        // earlier iterations from piling up in the world.
        state.PauseTiming();
        kit.engine.GetWorld().DestroyImmediate(*panel);
        kit.engine.Step();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildWidgetsFromTemplate)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The root's pass over `count` visible widgets (sprites and short labels) that did not change.
void BM_LayoutFrame(benchmark::State& state) {
    Toolkit kit;
    // After SkipWithError the timed loop runs no iterations, so the function can go on to its end.
    if (!kit.engine.GetRuntime().GetTemplates().Instantiate(PanelTemplate(static_cast<int>(state.range(0))), &kit.rootObject.GetTransform(), "bench"))
        state.SkipWithError("the template did not build");
    // The first pass meets the new widgets; doing it here leaves only unchanged ones to the timed
    // passes.
    kit.root.Refresh();
    for (auto _ : state) kit.root.Refresh();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["quads"] = static_cast<double>(kit.root.GetDrawList().quads.size());
    state.counters["glyphs"] = static_cast<double>(kit.root.GetDrawList().glyphs.size());
}
BENCHMARK(BM_LayoutFrame)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
