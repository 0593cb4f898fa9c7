/*
 * Runs the game in an SDL window, from frame timing and events to drawing, and answers requests
 * for sound, clipboard, window size and the like. BeginFrame waits for the frame cap, counts the
 * frame and handles the queued events; ReadInput copies out the input they gave; Present draws the
 * world and the debug GUI, saves screenshots due and swaps. Scripted keys and screenshots both go
 * by frame_. With steppedFrameTime_ set, frame time advances by that fixed step and the random
 * seed is fixed.
 */
#include "engine/backend/sdl/SdlPlatform.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>
#include <thread>

#include "engine/backend/sdl/DriverModules.h"
#include "engine/backend/sdl/SdlKeyMap.h"
#include "engine/backend/sdl/SdlPicture.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/SystemClock.h"

namespace Engine {

namespace {

// The first frame has no previous one to measure from.
constexpr double kFirstFrame = 1.0 / 60.0;

}  // namespace

// The window is opened before the renderer, as drawing needs the OpenGL context that comes with
// it. If either fails, its error is handed back and no platform is made.
Result<std::unique_ptr<SdlPlatform>> SdlPlatform::Create(const SdlOptions& options) {
    auto window = SdlWindow::Open(options.window);
    if (!window) return Error{window.error()};
    auto renderer = FrameRenderer::Create();
    if (!renderer) return Error{renderer.error()};
    return std::unique_ptr<SdlPlatform>(
        new SdlPlatform(std::move(window.value()), std::move(renderer.value()), options));
}

SdlPlatform::SdlPlatform(std::unique_ptr<SdlWindow> window, std::unique_ptr<FrameRenderer> renderer,
                         const SdlOptions& options)
    : window_(std::move(window)),
      renderer_(std::move(renderer)),
      debugGui_(std::make_unique<DebugGui>(window_->Handle(), window_->Context())),
      cursor_(window_->Handle()),
      keepFrames_(options.keepFrames),
      steppedFrameTime_(options.steppedFrameTime),
      start_(SDL_GetPerformanceCounter()),
      pacer_(SDL_GetPerformanceFrequency()) {
    // Neither sound nor controllers are needed to run: on failure mixer_ or gamepads_ stays null,
    // and the methods that use them check for that.
    if (auto mixer = MixerAudio::Open()) {
        mixer_ = std::move(mixer.value());
    } else {
        Log::Warning("Running without sound: " + mixer.error());
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning(std::string("Game controllers are not available: ") + SDL_GetError());
    else
        gamepads_ = std::make_unique<SdlGamepads>();
    KeepDriverModulesLoaded();
}

// The pads must be closed before their subsystem quits. Members are destroyed only after this
// body, so gamepads_ is reset by hand first.
SdlPlatform::~SdlPlatform() {
    if (gamepads_) {
        gamepads_.reset();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

AudioDevice& SdlPlatform::Audio() {
    if (mixer_) return *mixer_;
    return silent_;
}

void SdlPlatform::WaitForFrameCap() {
    Runtime* runtime = Runtime::TryGet();
    if (!runtime) return;
    const Application& app = runtime->GetApplication();
    // Vertical sync paces the frames where it is on.
    if (app.VSyncCount() > 0 || app.TargetFrameRate() <= 0) {
        pacer_.Reset();
        return;
    }
    const Uint64 wait = pacer_.WaitBeforeFrame(SDL_GetPerformanceCounter(), app.TargetFrameRate());
    if (wait == 0) return;
    // The wait is in counter ticks: 5,000,000 ticks at 1,000,000,000 a second make 0.005 seconds.
    const double seconds = static_cast<double>(wait) / static_cast<double>(SDL_GetPerformanceFrequency());
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

FrameTiming SdlPlatform::BeginFrame() {
    // Waiting comes before the clock is read, so the time slept counts towards this frame's delta.
    WaitForFrameCap();
    const Uint64 now = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // A frameStart_ of 0 means that no frame has begun yet.
    const double delta = frameStart_ == 0 ? kFirstFrame : static_cast<double>(now - frameStart_) / frequency;
    frameStart_ = now;
    // Counted before the scripted keys are looked up, so the first frame is number 1 for scripts
    // and screenshots alike.
    ++frame_;

    // Last frame's edges have to go before the events are polled, or this frame's presses would be
    // cleared with them.
    input_.BeginFrame();
    if (gamepads_) gamepads_->BeginFrame();
    // Queued ahead of the polling below, so the keys take effect in the frame they were written
    // for.
    PushScriptedKeys();
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    if (steppedFrameTime_) {
        // The measured delta is left unused here: after three steps of 0.5 the time is 1.5,
        // however long the frames really took.
        steppedRealtime_ += *steppedFrameTime_;
        return FrameTiming{*steppedFrameTime_, steppedRealtime_};
    }
    return FrameTiming{delta, static_cast<double>(now - start_) / frequency};
}

void SdlPlatform::PushScriptedKeys() {
    for (const KeyStep& step : keys_.At(frame_)) {
        const auto symbol = SdlFromKey(step.key);
        // Keys without an SDL symbol, such as mouse buttons, cannot be played this way and are
        // skipped.
        if (!symbol) continue;
        // Zeroing the event leaves repeat at 0; SdlInput would ignore the key otherwise.
        SDL_Event event{};
        event.type = step.down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.timestamp = SDL_GetTicks();
        event.key.windowID = window_->Id();
        event.key.state = step.down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = *symbol;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(*symbol);
        if (SDL_PushEvent(&event) < 0)
            Log::Warning("A scripted key was lost: " + std::string(SDL_GetError()));
    }
}

void SdlPlatform::Handle(const SDL_Event& event) {
    // The debug GUI gets each event first, but does not keep it from the game.
    debugGui_->Handle(event);
    if (event.type == SDL_QUIT) {
        closeRequested_ = true;
        return;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == window_->Id()) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                closeRequested_ = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                focused_ = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                focused_ = false;
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                minimized_ = true;
                break;
            // A minimised window can come back maximised, so both events end the minimised state.
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                minimized_ = false;
                break;
            default:
                break;
        }
        return;
    }
    // Asked anew for each event, so touch and mouse positions follow a resize made earlier in the
    // same frame.
    const Resolution pixels = window_->DrawableSize();
    input_.Handle(event, window_->Mapping(),
                  {static_cast<float>(pixels.width), static_cast<float>(pixels.height)});
    if (gamepads_) gamepads_->Handle(event);
}

void SdlPlatform::ReadInput(InputState& state) {
    input_.Fill(state);
    // Fill overwrites the whole state, so the gamepad has to be put in after it.
    if (gamepads_) state.gamepad = gamepads_->State();
}

void SdlPlatform::ApplyOutput(const Input& input) {
    // A rumble request is taken even without controllers, so it is dropped rather than left
    // waiting.
    cursor_.Apply(input.Cursor());
    // Taking the request empties it, so it goes through the runtime's own input.
    if (Runtime* runtime = Runtime::TryGet())
        if (auto rumble = runtime->GetInput().TakeRumbleRequest(); rumble && gamepads_)
            gamepads_->Rumble(*rumble);
}

// Minimised or out of focus counts as paused.
int SdlPlatform::PollPauseChange() {
    const bool paused = minimized_ || !focused_;
    // A change is told once: 1 on pausing, -1 on resuming, 0 otherwise. Minimising a window that
    // is already out of focus tells nothing new, and a change undone between two calls goes
    // unreported.
    if (paused == pausedReported_) return 0;
    pausedReported_ = paused;
    return paused ? 1 : -1;
}

void SdlPlatform::Present() {
    Runtime* runtime = Runtime::TryGet();
    if (!runtime) return;
    // Set on each frame, so a change of the sync setting takes effect with the next picture.
    window_->SetSwapInterval(runtime->GetApplication().VSyncCount() > 0 ? 1 : 0);
    const Resolution pixels = window_->DrawableSize();
    renderer_->Batcher().ResetCounters();
    renderer_->Draw(runtime->GetWorld(), runtime->GetDebugLines(), pixels);
    // Read before the debug GUI draws, so its calls are not part of the count.
    lastDrawCalls_ = renderer_->Batcher().DrawCalls();
    debugGui_->Draw(runtime->GetWorld());
    const bool shot = std::any_of(screenshots_.begin(), screenshots_.end(),
                                  [&](const Screenshot& s) { return s.frame == frame_; });
    if (keepFrames_ || shot) {
        // The pixels are read after the debug GUI is drawn, so pictures include it, and before the
        // swap, after which the back buffer's content is undefined.
        lastFrame_ = renderer_->ReadPixels(pixels);
        lastFrameSize_ = pixels;
    }
    if (shot) SaveScreenshots();
    window_->Swap();
}

void SdlPlatform::ShootAt(uint64_t frame, std::filesystem::path png) {
    // The failure text is filled in from the start, so a frame that never comes, or is already
    // past, is reported by Screenshots without further tracking.
    screenshots_.push_back({frame, std::move(png), "frame " + std::to_string(frame) + " was not shown"});
}

void SdlPlatform::SaveScreenshots() {
    for (Screenshot& s : screenshots_) {
        // Several pictures may ask for the same frame, so the search does not stop at the first.
        if (s.frame != frame_) continue;
        const Status saved = SaveLastFrame(s.png);
        s.failure = saved ? "" : saved.error();
    }
}

// A picture whose frame is still to come counts as failed, so the answer is final only once the
// frames asked for have been shown.
Status SdlPlatform::Screenshots() const {
    std::string failures;
    for (const Screenshot& s : screenshots_)
        if (!s.failure.empty())
            failures += (failures.empty() ? "" : "; ") + s.png.string() + ": " + s.failure;
    if (failures.empty()) return Ok();
    return Error{failures};
}

Status SdlPlatform::SaveLastFrame(const std::filesystem::path& png) const {
    if (lastFrame_.empty()) return Error{"no frame was kept"};
    const int w = lastFrameSize_.width, h = lastFrameSize_.height;
    // The format has R first in memory on little-endian machines, like the kept pixels. Rows are
    // copied singly because the surface's pitch may exceed w * 4; with three rows, picture row 0
    // takes kept row 2.
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888));
    if (!surface) return Error{SDL_GetError()};
    // GL's rows run from the bottom, a picture's from the top.
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                    lastFrame_.data() + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) * 4,
                    static_cast<size_t>(w) * 4);
    if (IMG_SavePNG(surface.get(), png.string().c_str()) != 0) return Error{IMG_GetError()};
    return Ok();
}

DateTime SdlPlatform::UtcNow() const {
    return SystemClock::UtcNow();
}

// A stepped run repeats frame for frame whatever the machine's load: nothing in it reads the machine's
// clock or its entropy.
double SdlPlatform::MonotonicNow() const {
    // Moves only in BeginFrame, so calls within one stepped frame agree.
    if (steppedFrameTime_) return steppedRealtime_;
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

uint64_t SdlPlatform::RandomSeed() const {
    if (steppedFrameTime_) return kRepeatableSeed;
    std::random_device device;
    // The device gives 32 bits at a time, so two draws fill the upper and lower halves.
    return (static_cast<uint64_t>(device()) << 32) | device();
}

void SdlPlatform::SetFullScreen(bool fullScreen) {
    // Leaving full screen goes to Windowed, whatever mode was set before it.
    window_->SetMode(fullScreen ? WindowMode::FullScreen : WindowMode::Windowed);
}

std::string SdlPlatform::Clipboard() const {
    // The text belongs to the caller and has to go back through SDL_free, so it is copied first.
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

void SdlPlatform::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

// SDL hands the link to the desktop's opener as one argument.
bool SdlPlatform::OpenUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

bool SdlPlatform::OpenFolder(const std::string& path) {
    return OpenUrl("file://" + path);
}

}  // namespace Engine
