#pragma once
// The headless backend: no window, a stepped clock, scripted input and a fixed screen. Every answer is
// a harmless constant unless a test sets it, and nothing depends on the machine's speed or clock: the
// monotonic and wall clocks move with the stepped frames only, and frames wait for their I/O.

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/SilentAudio.h"
#include "engine/input/KeyScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/Platform.h"

namespace Engine {

class HeadlessPlatform final : public Platform {
public:
    static constexpr float kDefaultFrameTime = 1.0f / 60.0f;

    explicit HeadlessPlatform(float frameTime = kDefaultFrameTime);

    // The time every following frame lasts.
    void SetFrameTime(float seconds) { frameTime_ = seconds; }
    float FrameTime() const { return frameTime_; }
    ScriptedInput& Script() { return input_; }
    // From the next frame on, the script's keys go into the scripted input on their frames, counted from
    // the first frame this platform ran.
    void Play(KeyScript script) { keys_ = std::move(script); }
    uint64_t FrameNumber() const { return frame_; }
    void RequestClose() { closeRequested_ = true; }
    // The next frame reports the application paused or resumed.
    void SchedulePause(bool paused) { pauseChange_ = paused ? 1 : -1; }
    void SetScreenSize(Resolution size) { screen_ = size; }
    void SetResolutions(std::vector<Resolution> list) { resolutions_ = std::move(list); }
    // Where the wall clock stands before the first frame unless set.
    static DateTime DefaultWallClock();
    // From now on the wall clock starts at `utc`, moving on with the stepped frames.
    void SetWallClock(DateTime utc) { wallClock_ = utc; }
    int PresentedFrames() const { return presented_; }
    // A drawing side for tests that follow what effects draw; null (none) by default.
    void SetRendering(RenderDevice* device) { rendering_ = device; }
    RenderDevice* Rendering() override { return rendering_; }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

    const char* Name() const override { return "headless"; }
    FrameTiming BeginFrame() override;
    void ReadInput(InputState& state) override { state = input_.Next(); }
    void ApplyOutput(const Input&) override {}
    void Present() override { ++presented_; }
    AudioDevice& Audio() override { return audio_; }
    DateTime UtcNow() const override { return wallClock_; }
    // The stepped time: work inside a frame measures 0.
    double MonotonicNow() const override { return realtime_; }
    bool FramesWaitForIo() const override { return true; }
    uint64_t RandomSeed() const override { return kRepeatableSeed; }
    // Nothing of the debug GUI is drawn here, so nothing of it is ever under the pointer.
    bool DebugGuiHasHotControl() const override { return false; }
    SilentAudio& Silent() { return audio_; }
    bool CloseRequested() override { return closeRequested_; }
    int PollPauseChange() override { return std::exchange(pauseChange_, 0); }

    Resolution ScreenSize() const override { return screen_; }
    std::vector<Resolution> Resolutions() const override { return resolutions_; }
    bool FullScreen() const override { return mode_ == WindowMode::FullScreen; }
    void SetFullScreen(bool fullScreen) override {
        SetWindowMode(fullScreen ? WindowMode::FullScreen : WindowMode::Windowed);
    }
    void SetWindowSize(Resolution size) override { screen_ = size; }
    void SetWindowMode(WindowMode mode) override { mode_ = mode; }
    WindowMode Mode() const { return mode_; }
    std::string Clipboard() const override { return clipboard_; }
    void SetClipboard(const std::string& text) override { clipboard_ = text; }
    bool OpenUrl(const std::string& url) override;
    bool OpenFolder(const std::string& path) override;

private:
    float frameTime_;
    double realtime_ = 0;
    bool closeRequested_ = false;
    int pauseChange_ = 0;
    int presented_ = 0;
    Resolution screen_{1920, 1080};
    std::vector<Resolution> resolutions_{{1280, 720}, {1920, 1080}};
    WindowMode mode_ = WindowMode::Windowed;
    uint64_t frame_ = 0;
    KeyScript keys_;
    std::string clipboard_;
    std::vector<std::string> openedUrls_;
    ScriptedInput input_;
    SilentAudio audio_;
    DateTime wallClock_;
    RenderDevice* rendering_ = nullptr;
};

}  // namespace Engine
