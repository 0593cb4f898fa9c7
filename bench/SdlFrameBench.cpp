// The windowed backend's drawing, under a virtual display (xvfb-run). Targets: a frame of 2,000 sprites
// and 200 labels with their glyphs already met costs at most 2 ms of the main thread's CPU to submit;
// meeting 3,000 distinct Chinese characters at one size fills the glyph atlas in at most 150 ms. A draw
// call takes one texture, so this frame, whose labels follow every few sprites, makes one at every
// change between the atlas and the glyphs' page (401). The window has Mesa's drivers run GL commands on
// a thread of their own, and each
// flush hands the frame's draws to it, so the driver's vertex and triangle work (about 2 ms of this
// frame under the software renderer) is not the main thread's; the main thread waits for it at the
// swap, here at glFinish. BM_BatchFrame shows the backend's share alone.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchScreen.h"
#include "engine/backend/sdl/FrameRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/ui/SystemFonts.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kLabels = 200;
constexpr int kPanels = 10;
constexpr char32_t kFirstHan = 0x4E00;
using Bench::kScreen;
using Bench::Screen;

// The window and its drawing, once for the whole run.
Screen& TheScreen() {
    static Screen screen;
    return screen;
}

// An atlas picture as the UI would load it: PNG bytes.
std::shared_ptr<const Engine::Texture> AtlasPicture() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(surface, nullptr, 0xFF80C0FF);
    std::vector<uint8_t> bytes(1 << 16);
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    IMG_SavePNG_RW(surface, out, 0);
    bytes.resize(static_cast<size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return std::make_shared<Engine::Texture>("atlas.png", std::move(bytes), 64, 64);
}

// Panels of sprites and labels taking turns, so a label's glyphs follow every few sprites.
Engine::DrawList Frame(const std::shared_ptr<const Engine::Texture>& atlas,
                       const std::shared_ptr<const Engine::Font>& font) {
    Engine::DrawList list;
    list.size = {1920, 1080};
    const char32_t text[] = U"对话Dialogue";
    for (int p = 0; p < kPanels; ++p) {
        Engine::DrawPanel panel;
        panel.depth = p;
        panel.firstItem = static_cast<uint32_t>(list.items.size());
        for (int i = 0; i < kSprites / kPanels; ++i) {
            const float x = -900.0f + static_cast<float>((i * 37) % 1800),
                        y = -500.0f + static_cast<float>((i * 53) % 1000);
            list.items.push_back(
                {Engine::DrawItem::Kind::Quad, static_cast<uint32_t>(list.quads.size()), nullptr});
            list.quads.push_back({atlas,
                                  {Engine::Vector2{x, y}, {x, y + 32}, {x + 32, y + 32}, {x + 32, y}},
                                  Engine::Rect{0.25f, 0.25f, 0.5f, 0.5f},
                                  Engine::Color::White(),
                                  nullptr,
                                  nullptr});
            if (i % (kSprites / kLabels) != 0) continue;
            Engine::DrawGlyphRun run;
            run.font = font;
            run.fontSize = 24;
            run.firstGlyph = static_cast<uint32_t>(list.glyphs.size());
            for (int g = 0; text[g]; ++g) {
                const float gx = x + 24.0f * static_cast<float>(g);
                list.glyphs.push_back(
                    {text[g],
                     {Engine::Vector2{gx, y}, {gx, y + 22}, {gx + 20, y + 22}, {gx + 20, y}},
                     Engine::Color::White()});
                ++run.glyphCount;
            }
            list.items.push_back(
                {Engine::DrawItem::Kind::Glyphs, static_cast<uint32_t>(list.runs.size()), nullptr});
            list.runs.push_back(run);
        }
        panel.itemCount = static_cast<uint32_t>(list.items.size()) - panel.firstItem;
        list.panels.push_back(panel);
    }
    return list;
}

// The renderer and the frame both benchmarks draw; null renderer (the state told why) without a display
// or the font.
struct FrameSetUp {
    Engine::FrameRenderer* renderer = nullptr;
    Engine::DrawList list;
};

FrameSetUp SetUpFrame(benchmark::State& state) {
    const auto font = UITest::LoadSystemFont(UITest::kCjkFont);
    if (!TheScreen().renderer || !font) {
        state.SkipWithError("needs a display (xvfb-run) and the system's CJK font");
        return {};
    }
    return {TheScreen().renderer.get(), Frame(AtlasPicture(), font)};
}

void BM_SubmitFrame(benchmark::State& state) {
    const FrameSetUp setUp = SetUpFrame(state);
    if (!setUp.renderer) return;
    const Engine::DrawList& list = setUp.list;
    Engine::FrameRenderer& r = *setUp.renderer;
    auto submit = [&] {
        r.Batcher().ResetCounters();
        r.UI().Queue(list);
        r.Glyphs().Upload();
        r.Batcher().Flush(r.Queue(), kScreen);
    };
    submit();  // the text is met once, as in any frame after the first
    glFinish();
    // The wait for the driver is timed too, so driver work left for the main thread to do there still
    // counts in the CPU column; the time column is then the whole frame's, rasterising included.
    for (auto _ : state) {
        submit();
        glFinish();
    }
    state.counters["draw_calls"] = r.Batcher().DrawCalls();
    state.counters["quads"] = static_cast<double>(list.quads.size() + list.glyphs.size());
}
BENCHMARK(BM_SubmitFrame)->Unit(benchmark::kMillisecond);

// The backend's own share of the submission: the draw list turned into batches, without the driver.
// The batches are dropped undrawn; the glyphs were met and drawn once before.
void BM_BatchFrame(benchmark::State& state) {
    const FrameSetUp setUp = SetUpFrame(state);
    if (!setUp.renderer) return;
    const Engine::DrawList& list = setUp.list;
    Engine::FrameRenderer& r = *setUp.renderer;
    r.UI().Queue(list);
    r.Glyphs().Upload();
    r.Batcher().Flush(r.Queue(), kScreen);
    glFinish();
    size_t batches = 0;
    for (auto _ : state) {
        r.UI().Queue(list);
        batches = r.Queue().Batches().size();
        benchmark::DoNotOptimize(batches);
        r.Queue().Clear();
    }
    state.counters["batches"] = static_cast<double>(batches);
}
BENCHMARK(BM_BatchFrame)->Unit(benchmark::kMicrosecond);

void BM_FillGlyphAtlas(benchmark::State& state) {
    const auto font = UITest::LoadSystemFont(UITest::kCjkFont);
    if (!TheScreen().renderer || !font) {
        state.SkipWithError("needs a display (xvfb-run) and the system's CJK font");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Engine::GlyphAtlas atlas;
        const uint32_t face = atlas.Face(font, 24, false);
        for (int i = 0; i < count; ++i)
            benchmark::DoNotOptimize(atlas.Find(face, kFirstHan + static_cast<char32_t>(i)));
        atlas.Upload();
        glFinish();
        state.counters["pages"] = static_cast<double>(atlas.PageCount());
    }
}
BENCHMARK(BM_FillGlyphAtlas)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
