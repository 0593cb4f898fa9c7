#pragma once
// The windowed backend: an SDL window with OpenGL drawing, SDL's keyboard, mouse, touch and game
// controllers, SDL_mixer sound (silent output where there is no sound device), the real clock, and the
// debug GUI drawn last. Closing the window is a close request.

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/SilentAudio.h"
#include "engine/backend/sdl/DebugGui.h"
#include "engine/backend/sdl/FramePacer.h"
#include "engine/backend/sdl/FrameRenderer.h"
#include "engine/backend/sdl/MixerAudio.h"
#include "engine/backend/sdl/SdlCursor.h"
#include "engine/backend/sdl/SdlGamepads.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Result.h"
#include "engine/input/KeyScript.h"
#include "engine/runtime/Platform.h"

namespace Engine {

struct SdlOptions {
    WindowSettings window;
    // Keeps the pixels of every presented frame, so the last one can be saved.
    bool keepFrames = false;
    // Frames of this length that wait for the I/O asked before them, as headless frames do, so a scripted
    // run reaches the same frame numbers in a window as headless. Unset: the real clock.
    std::optional<float> steppedFrameTime;
};

class SdlPlatform final : public Platform {
public:
    // Fails, with the reason, where no window with an OpenGL 3.3 core context can be made.
    static Result<std::unique_ptr<SdlPlatform>> Create(const SdlOptions& options);
    ~SdlPlatform() override;

    SdlWindow& Window() { return *window_; }
    FrameRenderer& Renderer() { return *renderer_; }
    // The pixels of the last presented frame (RGBA, rows from the bottom) where frames are kept; else those
    // of the last frame saved by ShootAt, if any.
    const std::vector<uint8_t>& LastFrame() const { return lastFrame_; }
    Resolution LastFrameSize() const { return lastFrameSize_; }
    Status SaveLastFrame(const std::filesystem::path& png) const;
    int LastFrameDrawCalls() const { return lastDrawCalls_; }

    // From the next frame on, the script's keys come as SDL key events on their frames (counted from the
    // first frame this platform ran), through the event queue that typed keys take.
    void Play(KeyScript script) { keys_ = std::move(script); }
    // Saves the frame of that number as a PNG picture when it is shown.
    void ShootAt(uint64_t frame, std::filesystem::path png);
    // Fails naming each picture that was not saved, and why.
    Status Screenshots() const;
    uint64_t FrameNumber() const { return frame_; }

    const char* Name() const override { return "sdl"; }
    FrameTiming BeginFrame() override;
    void ReadInput(InputState& state) override;
    void ApplyOutput(const Input& input) override;
    void Present() override;
    bool CloseRequested() override { return closeRequested_; }
    int PollPauseChange() override;

    AudioDevice& Audio() override;
    RenderDevice* Rendering() override { return renderer_.get(); }
    DateTime UtcNow() const override;
    double MonotonicNow() const override;
    bool FramesWaitForIo() const override { return steppedFrameTime_.has_value(); }
    uint64_t RandomSeed() const override;
    bool DebugGuiHasHotControl() const override { return debugGui_->HasHotControl(); }
    DebugGuiBuilder* GuiBuilder() override { return debugGui_.get(); }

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
    struct Screenshot {
        uint64_t frame;
        std::filesystem::path png;
        std::string failure;  // empty once saved
    };

    SdlPlatform(std::unique_ptr<SdlWindow> window, std::unique_ptr<FrameRenderer> renderer,
                const SdlOptions& options);
    void Handle(const SDL_Event& event);
    void WaitForFrameCap();
    void PushScriptedKeys();
    void SaveScreenshots();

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
    std::optional<float> steppedFrameTime_;
    double steppedRealtime_ = 0;
    uint64_t frame_ = 0;
    KeyScript keys_;
    std::vector<Screenshot> screenshots_;
    std::vector<uint8_t> lastFrame_;
    Resolution lastFrameSize_;
    int lastDrawCalls_ = 0;
    Uint64 start_;
    Uint64 frameStart_ = 0;
    FramePacer pacer_;
    bool closeRequested_ = false;
    bool focused_ = true;
    bool minimized_ = false;
    bool pausedReported_ = false;
};

}  // namespace Engine
