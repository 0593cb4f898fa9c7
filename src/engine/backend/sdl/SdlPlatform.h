#pragma once
// The windowed backend: an SDL window with OpenGL drawing, SDL's keyboard, mouse, touch and game
// controllers, SDL_mixer sound (silent output where there is no sound device), the real clock, and the
// debug GUI drawn last. Closing the window is a close request.

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SilentAudio.h"
#include "engine/backend/sdl/DebugGui.h"
#include "engine/backend/sdl/FrameRenderer.h"
#include "engine/backend/sdl/MixerAudio.h"
#include "engine/backend/sdl/SdlCursor.h"
#include "engine/backend/sdl/SdlGamepads.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Result.h"
#include "engine/runtime/Platform.h"

namespace Engine {

struct SdlOptions {
    WindowSettings window;
    // Keeps the pixels of every presented frame, so the last one can be saved.
    bool keepFrames = false;
};

class SdlPlatform final : public Platform {
public:
    // Fails, with the reason, where no window with an OpenGL 3.3 core context can be made.
    static Result<std::unique_ptr<SdlPlatform>> Create(const SdlOptions& options);
    ~SdlPlatform() override;

    SdlWindow& Window() { return *window_; }
    FrameRenderer& Renderer() { return *renderer_; }
    // The pixels of the last presented frame (RGBA, rows from the bottom); empty unless frames are kept.
    const std::vector<uint8_t>& LastFrame() const { return lastFrame_; }
    Resolution LastFrameSize() const { return lastFrameSize_; }
    Status SaveLastFrame(const std::filesystem::path& png) const;
    int LastFrameDrawCalls() const { return lastDrawCalls_; }

    const char* Name() const override { return "sdl"; }
    FrameTiming BeginFrame() override;
    void ReadInput(InputState& state) override;
    void ApplyOutput(const Input& input) override;
    void Present() override;
    bool CloseRequested() override { return closeRequested_; }
    int PollPauseChange() override;

    AudioDevice& Audio() override;
    DateTime UtcNow() const override;
    double MonotonicNow() const override;
    bool FramesWaitForIo() const override { return false; }
    uint64_t RandomSeed() const override;

    Resolution ScreenSize() const override { return window_->DrawableSize(); }
    std::vector<Resolution> Resolutions() const override { return window_->Resolutions(); }
    bool FullScreen() const override { return window_->FullScreen(); }
    void SetFullScreen(bool fullScreen) override;
    void SetWindowSize(Resolution size) override { window_->SetSize(size); }
    void SetWindowMode(WindowMode mode) override { window_->SetMode(mode); }
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    bool OpenUrl(const std::string& url) override;
    bool OpenFolder(const std::string& path) override;

private:
    SdlPlatform(std::unique_ptr<SdlWindow> window, std::unique_ptr<FrameRenderer> renderer, bool keepFrames);
    void Handle(const SDL_Event& event);
    void WaitForFrameCap();

    // Last to go: SDL itself, with what its subsystems left (the desktop bus connection among them).
    struct Session {
        Session() = default;
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;
        ~Session() { SDL_Quit(); }
    } session_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<FrameRenderer> renderer_;
    std::unique_ptr<DebugGui> debugGui_;
    std::unique_ptr<MixerAudio> mixer_;
    SilentAudio silent_;
    SdlInput input_;
    std::unique_ptr<SdlGamepads> gamepads_;
    SdlCursor cursor_;
    bool keepFrames_;
    std::vector<uint8_t> lastFrame_;
    Resolution lastFrameSize_;
    int lastDrawCalls_ = 0;
    Uint64 start_;
    Uint64 frameStart_ = 0;
    bool closeRequested_ = false;
    bool focused_ = true;
    bool minimized_ = false;
    bool pausedReported_ = false;
};

}  // namespace Engine
