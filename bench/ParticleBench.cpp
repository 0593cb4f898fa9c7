// A rain of n live particles: each frame the system advances a sixtieth of a second (births, deaths,
// gravity) and its particles are queued as quads through the camera, the CPU side of drawing them; the
// cost grows linearly with the particles. BM_WindowFrame draws the same frame in a window under a virtual
// display (xvfb-run): its CPU column is the main thread's submit (Mesa's own GL thread, on by default,
// does the driver's vertex work beside it), its time column includes the software rasterising, waited
// for at glFinish. Target: 2,000 live particles inside a frame whose submit
// stays within 2 ms together with the characters and post effects measured elsewhere.

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScreen.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/backend/sdl/CameraDrawer.h"
#include "engine/backend/sdl/FrameRenderer.h"
#include "engine/backend/sdl/GlRenderTargets.h"
#include "engine/backend/sdl/GlTextures.h"
#include "engine/backend/sdl/GlyphAtlas.h"
#include "engine/backend/sdl/QuadQueue.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/sdl/UIListDrawer.h"
#include "engine/physics/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "support/Quiet.h"

namespace {

constexpr float kFrame = 1.0f / 60;
using Bench::kScreen;
using Bench::Screen;

// Rain over a camera's whole view, prewarmed to `live` particles that each fall for a second.
struct Rain {
    explicit Rain(int live) {
        auto& camera = engine.GetWorld().CreateObject("Camera").AddComponent<Engine::Camera>();
        camera.GetTransform().SetLocalPosition({0, 0, -10});
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(5);
        Engine::SceneObject& o = engine.GetWorld().CreateObject("Rain");
        o.SetActive(false);
        o.GetTransform().SetLocalPosition({0, 6, 0});
        system = &o.AddComponent<Engine::ParticleSystem>();
        system->shape = Engine::ParticleShape::Box;
        system->boxSize = {19, 0};
        system->angle = 5;
        system->startSpeed = -11;
        system->startLifetime = 1;
        system->emissionRate = static_cast<float>(live);
        system->maxParticles = live;
        system->startSize = 0.05f;
        system->startColor = {0.7f, 0.8f, 1, 0.6f};
        system->gravityModifier = 0.2f;
        system->simulationSpace = Engine::ParticleSpace::World;
        system->prewarm = true;
        auto& renderer = o.AddComponent<Engine::ParticleSystemRenderer>();
        renderer.renderMode = Engine::ParticleRenderMode::Stretch;
        renderer.lengthScale = 10;
        o.SetActive(true);
        this->camera = &camera;
    }
    Engine::HeadlessEngine engine{kFrame, EngineTest::Quiet()};
    Engine::ParticleSystem* system = nullptr;
    Engine::Camera* camera = nullptr;
};

void BM_AdvanceAndQueue(benchmark::State& state) {
    Rain rain(static_cast<int>(state.range(0)));
    Engine::QuadQueue queue;
    Engine::GlTextures textures;  // the particles are untextured, so nothing is uploaded
    // Nothing of the UI is in the rain's world: its drawer only stands by.
    Engine::GlyphAtlas glyphs;
    Engine::GlRenderTargets targets;
    Engine::UIListDrawer ui(queue, textures, glyphs, targets);
    Engine::CameraDrawer drawer(queue, textures, ui);
    for (auto _ : state) {
        rain.system->Simulate(kFrame);
        queue.Clear();
        drawer.Queue(rain.engine.GetWorld(), *rain.camera);
        benchmark::DoNotOptimize(queue.Vertices().data());
    }
    state.counters["live"] = static_cast<double>(rain.system->ParticleCount());
    state.counters["quads"] = static_cast<double>(queue.Vertices().size() / 4);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AdvanceAndQueue)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

// The window and its drawing, once for the whole run.
void BM_WindowFrame(benchmark::State& state) {
    static Screen screen;
    if (!screen.renderer) {
        state.SkipWithError("needs a display (xvfb-run)");
        return;
    }
    Rain rain(static_cast<int>(state.range(0)));
    const Engine::DebugLines lines;
    for (auto _ : state) {
        screen.renderer->Batcher().ResetCounters();
        rain.system->Simulate(kFrame);
        screen.renderer->Draw(rain.engine.GetWorld(), lines, kScreen);
        glFinish();
    }
    state.counters["live"] = static_cast<double>(rain.system->ParticleCount());
    state.counters["draw_calls"] = screen.renderer->Batcher().DrawCalls();
}
BENCHMARK(BM_WindowFrame)->Arg(500)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
