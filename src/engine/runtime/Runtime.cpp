/*
 * Builds the engine's services, drives them frame by frame and tears them down. The constructor
 * claims the process-wide gCurrent, which Get and TryGet read, then registers asset decoders and
 * component classes. RunFrame takes in timing, finished I/O and input before it steps physics, the
 * world and routines, and then presents. Run repeats it until a quit or the frame limit and ends
 * with Shutdown, which the destructor calls too.
 */
#include "engine/runtime/Runtime.h"

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/assets/FolderSource.h"
#include "engine/assets/Font.h"
#include "engine/assets/Texture.h"
#include "engine/io/FileSystem.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/UIToolkit.h"
#include "engine/tween/TweenToolkit.h"

namespace Engine {

namespace {
// The process's engine; set for the lifetime of one Runtime.
Runtime* gCurrent = nullptr;

std::filesystem::path PrefsFile(const Paths& paths) {
    if (paths.persistentData.empty()) return {};
    return std::filesystem::path(paths.persistentData) / "prefs.json";
}
}  // namespace

// Members initialise in the order the header declares them: platform_ is first because
// framesWaitForIo_ and random_ query it, and workers_ precedes assets_, which takes the pool.
Runtime::Runtime(std::unique_ptr<Platform> platform, RuntimeOptions options)
    : platform_(std::move(platform)),
      paths_(options.paths),
      framesWaitForIo_(platform_->FramesWaitForIo()),
      workers_(std::make_unique<WorkerPool>("io", options.ioThreads,
                                            framesWaitForIo_ ? WorkerStart::OnWait : WorkerStart::AtOnce)),
      assets_(*workers_, mainQueue_),
      prefs_(PrefsFile(options.paths)) {
    if (gCurrent) {
        std::fputs("Engine::Runtime: only one runtime may exist at a time\n", stderr);
        std::abort();
    }
    gCurrent = this;
    log_.SetEcho(options.echoLog);
    if (!paths_.persistentData.empty()) {
        if (auto made = FileSystem::CreateFolders(paths_.persistentData); !made)
            log_.Write(LogType::Error, "Persistent data folder unavailable: " + made.error());
    }
    if (!paths_.applicationData.empty())
        assets_.AddSource(std::make_shared<FolderSource>(std::filesystem::path(paths_.applicationData) / "assets"));
    assets_.RegisterDecoder(".anim", &AnimationClip::Decode);
    assets_.RegisterDecoder(".wav", &AudioClip::Decode);
    assets_.RegisterDecoder(".ogg", &AudioClip::Decode);
    assets_.RegisterDecoder(".png", &Texture::Decode);
    assets_.RegisterDecoder(".ttf", &Font::Decode);
    assets_.RegisterDecoder(".otf", &Font::Decode);
    assets_.RegisterDecoder(".template", &TemplateAsset::DecodeTemplate);
    components_.Register<AudioSource>();
    assets_.RegisterDecoder(".scene", &TemplateAsset::DecodeScene);
    RegisterUIToolkit(components_, assets_);
    RegisterTweens(components_);
    RegisterPhysics(components_);
    RegisterRendering(components_);
    RegisterSkeletons(components_, assets_);
}

// gCurrent stays set through Shutdown, so quit and destroy callbacks can still call Get(). assets_
// is declared after workers_, so without the explicit reset it would be destroyed before the pool.
Runtime::~Runtime() {
    Shutdown();
    workers_.reset();  // joins before the services its jobs post to go away
    gCurrent = nullptr;
}

Runtime& Runtime::Get() {
    if (!gCurrent) {
        std::fputs("Engine::Runtime::Get: no runtime exists\n", stderr);
        std::abort();
    }
    return *gCurrent;
}

Runtime* Runtime::TryGet() { return gCurrent; }

std::string Runtime::PackagedUrl(std::string_view suffix) const {
    return "jar:file://" + paths_.applicationData + "!/assets/" + std::string(suffix);
}

// The flag changes before the broadcast, so callbacks that read Paused() see the new state; an
// unchanged value sends nothing.
void Runtime::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    world_.BroadcastPause(paused);
}

void Runtime::RunFrame() {
    const FrameTiming timing = platform_->BeginFrame();
    clock_.BeginFrame(timing.delta, timing.realtime);
    platform_->Audio().Advance(timing.delta);
    // Must come before the drain, so that completions posted by this I/O reach the game in this
    // frame.
    if (framesWaitForIo_) workers_->WaitIdle();
    mainQueue_.Drain();
    log_.Dispatch();
    InputState devices;
    platform_->ReadInput(devices);
    input_.Update(devices);
    if (const int change = platform_->PollPauseChange(); change != 0) SetPaused(change > 0);

    while (clock_.NextPhysicsStep()) {
        world_.RunPhysicsStep();
        routines_.RunPhysicsStep();
    }
    clock_.EndPhysics();

    world_.RunFirstFrames();
    world_.RunFrame();
    routines_.RunFrameWaits();
    world_.RunAfterFrame();
    scenes_.RunCompletedLoads();
    platform_->ApplyOutput(input_);
    platform_->Present();
    // Cleared only after presenting; lines added by the end-of-frame work below last until the
    // next frame's clear.
    debugLines_.Clear();
    routines_.RunEndOfFrame();
    world_.RunEndOfFrame();
    if (platform_->CloseRequested()) quitRequested_ = true;
}

// The quit flag is tested only between frames, so Quit() in a callback lets the frame finish. A
// limit of 3 runs at most three frames, a limit of 0 none.
void Runtime::Run(std::optional<uint64_t> frameLimit) {
    uint64_t frames = 0;
    while (!quitRequested_ && (!frameLimit || frames < *frameLimit)) {
        RunFrame();
        ++frames;
    }
    Shutdown();
}

// The flag is set first, so a callback that calls Shutdown again returns at once. The last
// dispatch passes on what was logged during the quit and destroy callbacks.
void Runtime::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    world_.BroadcastQuit();
    world_.DestroyAll();
    log_.Dispatch();
}

}  // namespace Engine
