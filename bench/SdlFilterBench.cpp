// Camera filters in the window, under a virtual display (xvfb-run): a 1920 x 1080 frame of 200 squares
// (as many pictures as 100 characters standing on their shadows) seen by a view camera, with the role
// camera's grading, bloom and lens rain over it, beside the same frame without filters, and the filtered
// frame again with 2,000 live rain particles falling (advanced a sixtieth of a second each frame). The
// cpu_submit_ms counter is the main thread's time to queue and send the frame's draws; gpu_finish_ms is the
// wait that follows at glFinish while Mesa's software renderer rasterises them (the driver runs GL commands
// on a thread of its own).

#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/physics/Camera.h"
#include "engine/render/BloomFilter.h"
#include "engine/render/ColorGradingFilter.h"
#include "engine/render/LensRainFilter.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/ColouredSquare.h"

namespace {

constexpr Engine::Resolution kScreen{1920, 1080};
constexpr int kSquares = 200;
constexpr int kParticles = 2000;
constexpr float kFrame = 1.0f / 60.0f;

struct Screen {
    Screen() {
        Engine::SdlOptions options;
        options.window.size = kScreen;
        auto made = Engine::SdlPlatform::Create(options);
        if (!made) return;
        platform = made.value().get();
        Engine::RuntimeOptions quiet;
        quiet.echoLog = false;
        runtime = std::make_unique<Engine::Runtime>(std::move(made.value()), quiet);
        Build();
    }
    Engine::Camera& NewCamera(const std::string& name, float depth, int32_t mask) {
        auto& camera = runtime->GetWorld().CreateObject(name).AddComponent<Engine::Camera>();
        camera.GetTransform().SetLocalPosition({0, 0, -10});
        camera.SetOrthographic(true);
        camera.SetDepth(depth);
        camera.SetCullingMask(mask);
        return camera;
    }
    void Build() {
        NewCamera("View", 0, 1);
        filters = &NewCamera("RoleCamera", 1, 0).GetSceneObject();
        for (int i = 0; i < kSquares; ++i)
            EngineTest::AddColouredSquare(
                runtime->GetWorld(), "Square",
                {-8.5f + static_cast<float>(i % 20) * 0.9f, -4.5f + static_cast<float>(i / 20) * 1.0f, 0},
                0.4f, {static_cast<float>(i % 7) / 6.0f, static_cast<float>(i % 5) / 4.0f, 0.8f});
        // Rain over the whole view, prewarmed to its 2,000 particles that each fall for a second.
        Engine::SceneObject& o = runtime->GetWorld().CreateObject("Rain");
        o.SetActive(false);
        o.GetTransform().SetLocalPosition({0, 6, 0});
        rain = &o.AddComponent<Engine::ParticleSystem>();
        rain->shape = Engine::ParticleShape::Box;
        rain->boxSize = {19, 0};
        rain->angle = 5;
        rain->startSpeed = -11;
        rain->startLifetime = 1;
        rain->emissionRate = kParticles;
        rain->maxParticles = kParticles;
        rain->startSize = 0.05f;
        rain->startColor = {0.7f, 0.8f, 1, 0.6f};
        rain->simulationSpace = Engine::ParticleSpace::World;
        rain->prewarm = true;
        auto& drops = o.AddComponent<Engine::ParticleSystemRenderer>();
        drops.renderMode = Engine::ParticleRenderMode::Stretch;
        drops.lengthScale = 10;
    }
    void SetFilters(bool on) {
        if (!on) {
            for (auto* effect : filters->GetComponents<Engine::ImageEffect>())
                runtime->GetWorld().DestroyImmediate(*effect);
            return;
        }
        auto& grading = filters->AddComponent<Engine::ColorGradingFilter>();
        grading.brightness = 1.05f;
        grading.contrast = 1.1f;
        filters->AddComponent<Engine::BloomFilter>();
        auto& rain = filters->AddComponent<Engine::LensRainFilter>();
        rain.fade = 0.54f;
        rain.intensity = 0.6f;
        rain.size = 1.3f;
    }

    Engine::SdlPlatform* platform = nullptr;
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::SceneObject* filters = nullptr;
    Engine::ParticleSystem* rain = nullptr;
};

Screen& TheScreen() {
    static Screen screen;
    return screen;
}

void DrawFrames(benchmark::State& state, bool filtered, bool raining = false) {
    Screen& screen = TheScreen();
    if (!screen.runtime) {
        state.SkipWithError("needs a display (xvfb-run)");
        return;
    }
    screen.SetFilters(filtered);
    screen.rain->GetSceneObject().SetActive(raining);
    Engine::FrameRenderer& renderer = screen.platform->Renderer();
    auto& world = screen.runtime->GetWorld();
    auto& lines = screen.runtime->GetDebugLines();
    renderer.Draw(world, lines, kScreen);  // programs and off-screen textures are made once
    glFinish();
    using Clock = std::chrono::steady_clock;
    double submit = 0, finish = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (raining) screen.rain->Simulate(kFrame);
        renderer.Draw(world, lines, kScreen);
        const auto sent = Clock::now();
        glFinish();
        const auto done = Clock::now();
        submit += std::chrono::duration<double, std::milli>(sent - start).count();
        finish += std::chrono::duration<double, std::milli>(done - sent).count();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["cpu_submit_ms"] = submit / frames;
    state.counters["gpu_finish_ms"] = finish / frames;
    if (raining) state.counters["live"] = static_cast<double>(screen.rain->ParticleCount());
    screen.SetFilters(false);
    screen.rain->GetSceneObject().SetActive(false);
}

void BM_FrameWithoutFilters(benchmark::State& state) {
    DrawFrames(state, false);
}
BENCHMARK(BM_FrameWithoutFilters)->Unit(benchmark::kMillisecond);

void BM_FrameWithGradingBloomAndRain(benchmark::State& state) {
    DrawFrames(state, true);
}
BENCHMARK(BM_FrameWithGradingBloomAndRain)->Unit(benchmark::kMillisecond);

void BM_FrameWithFiltersAndParticles(benchmark::State& state) {
    DrawFrames(state, true, true);
}
BENCHMARK(BM_FrameWithFiltersAndParticles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
