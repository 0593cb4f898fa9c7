// The sample game's own frames drawn in a window under a virtual display (xvfb-run): the title before a
// new game is started and the street the opening leads to, reached by playing scripts/playthrough.keys
// on the packaged sample, as scripts/playthrough.sh does. At each, the game is held and its frame is
// drawn and shown again and again; the CPU column is the whole process's, every thread of the driver
// included. The floor draws the same frames, quad for quad, with a program that only fetches the
// texture. Targets: each frame within 1.3 times its floor; the street at 60 fps on eight CPUs. Last,
// the game goes on at the street, whole frames with its own work, at its frame cap.
// The game keeps process-wide state, so it is played once per process, up to the title and then on to
// the street: the benchmarks run in the order listed, and one whose frame is past is skipped.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "SamplePackage.h"
#include "app/BootScene.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/input/KeyScript.h"
#include "engine/runtime/Runtime.h"
#include "support/Quiet.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// Frames of the script, counted from 1: the title waits for Return from frame 353 to 560; the opening
// has led onto the street by 1600, the frame the play-through script pictures it at.
constexpr uint64_t kTitleFrame = 540;
constexpr uint64_t kStreetFrame = 1600;

class GameSession {
public:
    // Empty when the game is running; else why it is not.
    std::string Start(benchmark::State& state) {
        if (runtime_ || !failure_.empty()) return failure_;
        failure_ = "the sample package was not built";
        const fs::path package = scratch_.Path() / "package";
        if (!BenchSupport::BuildSamplePackage(state, package)) return failure_;
        auto keys = Engine::KeyScript::Load(BenchSupport::FindContent().parent_path() / "scripts" /
                                            "playthrough.keys");
        if (!keys) return failure_ = "scripts/playthrough.keys: " + keys.error();
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        Engine::SdlOptions options;
        options.window.size = {1920, 1080};
        options.steppedFrameTime = 1.0f / 60.0f;
        auto made = Engine::SdlPlatform::Create(options);
        if (!made) return failure_ = "needs a display (xvfb-run): " + made.error();
        platform_ = made.value().get();
        platform_->Play(std::move(keys.value()));
        Engine::RuntimeOptions runtimeOptions = EngineTest::Quiet();
        runtimeOptions.paths.applicationData = package.string();
        runtimeOptions.paths.persistentData = (scratch_.Path() / "persistent").string();
        runtime_ = std::make_unique<Engine::Runtime>(std::move(made.value()), runtimeOptions);
        App::RegisterBootScene(*runtime_);
        runtime_->GetScenes().LoadAsync(App::kBootScene);
        failure_.clear();
        return failure_;
    }

    // Plays on to the frame, unless the game is past it or has stopped; the frame it is at.
    uint64_t PlayTo(uint64_t frame) {
        while (platform_->FrameNumber() < frame && !runtime_->QuitRequested()) runtime_->RunFrame();
        return platform_->FrameNumber();
    }

    Engine::SdlPlatform& Platform() { return *platform_; }
    Engine::Runtime& Runtime() { return *runtime_; }

    // Made on first use, on the window's context; null where its programs do not build.
    Engine::FrameRenderer* Floor() {
        if (!floor_) {
            auto made = Engine::FrameRenderer::Create(Engine::DrawPrograms::TextureOnly);
            if (made) floor_ = std::move(made.value());
        }
        return floor_.get();
    }

private:
    Engine::ScratchFolder scratch_;
    std::string failure_;
    Engine::SdlPlatform* platform_ = nullptr;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<Engine::FrameRenderer> floor_;
};

// Ended before the program's statics are: the game saves its settings as it quits.
std::unique_ptr<GameSession>& SessionSlot() {
    static std::unique_ptr<GameSession> session;
    return session;
}

GameSession& Session() {
    if (!SessionSlot()) SessionSlot() = std::make_unique<GameSession>();
    return *SessionSlot();
}

// The session at the frame (or past it, where that will do), or null with the benchmark stopped on why
// not.
GameSession* SessionAt(benchmark::State& state, uint64_t frame, bool orPast = false) {
    GameSession& session = Session();
    if (const std::string failure = session.Start(state); !failure.empty()) {
        state.SkipWithError(failure.c_str());
        return nullptr;
    }
    const uint64_t at = session.PlayTo(frame);
    if (at < frame) {
        state.SkipWithError(("the game stopped at frame " + std::to_string(at)).c_str());
        return nullptr;
    }
    if (at > frame && !orPast) {
        state.SkipWithError("the game is past that frame: the benchmarks run in the order they are listed");
        return nullptr;
    }
    return &session;
}

void DrawHeldFrame(benchmark::State& state, uint64_t frame, bool floor) {
    GameSession* at = SessionAt(state, frame);
    if (!at) return;
    GameSession& session = *at;
    Engine::Runtime& runtime = session.Runtime();
    Engine::SdlPlatform& platform = session.Platform();
    Engine::FrameRenderer* drawing = floor ? session.Floor() : &platform.Renderer();
    if (!drawing) {
        state.SkipWithError("the texture-only programs do not build");
        return;
    }
    Engine::FrameRenderer& renderer = *drawing;
    const Engine::Resolution pixels = platform.Window().DrawableSize();
    auto show = [&] {
        renderer.Batcher().ResetCounters();
        renderer.Draw(runtime.GetWorld(), runtime.GetDebugLines(), pixels);
        platform.Window().Swap();
    };
    show();  // pictures met for the first time are uploaded here
    glFinish();
    for (auto _ : state) show();
    glFinish();
    state.counters["draw_calls"] = renderer.Batcher().DrawCalls();
}

void BM_TitleFrame(benchmark::State& state) {
    DrawHeldFrame(state, kTitleFrame, false);
}
void BM_TitleFrameFloor(benchmark::State& state) {
    DrawHeldFrame(state, kTitleFrame, true);
}
void BM_StreetFrame(benchmark::State& state) {
    DrawHeldFrame(state, kStreetFrame, false);
}
void BM_StreetFrameFloor(benchmark::State& state) {
    DrawHeldFrame(state, kStreetFrame, true);
}
// The street as the game goes on there with nothing pressed: a whole frame an iteration, the game's own
// work included, at the game's frame cap.
void BM_StreetGameFrame(benchmark::State& state) {
    GameSession* session = SessionAt(state, kStreetFrame, true);
    if (!session) return;
    for (auto _ : state) session->Runtime().RunFrame();
    state.counters["draw_calls"] = session->Platform().LastFrameDrawCalls();
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_TitleFrameFloor)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_StreetFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_StreetFrameFloor)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_StreetGameFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    SessionSlot().reset();
    benchmark::Shutdown();
    return 0;
}
