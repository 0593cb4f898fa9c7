#pragma once
// What a backend supplies to the frame loop: the frame's timing, device input, drawing and the
// application's window and host. The headless backend answers with harmless constants.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace Engine {

struct InputState;
class Input;
class AudioDevice;
class RenderDevice;
class DebugGuiBuilder;

struct FrameTiming {
    double delta = 0;     // seconds since the previous frame
    double realtime = 0;  // seconds since start-up on the real (or stepped) clock
};

struct Resolution {
    int width = 0;
    int height = 0;
    bool operator==(const Resolution&) const = default;
};

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// Full screen covers the display at its desktop size; borderless is a window without decorations.
enum class WindowMode { FullScreen, Windowed, Borderless };

class Platform {
public:
    virtual ~Platform() = default;
    virtual const char* Name() const = 0;

    virtual FrameTiming BeginFrame() = 0;
    // Fills the device state for this frame.
    virtual void ReadInput(InputState& state) = 0;
    // Applies what the game asked of the devices this frame (cursor, rumble).
    virtual void ApplyOutput(const Input& input) = 0;
    virtual void Present() = 0;
    // The window was closed or the host asked the application to end.
    virtual bool CloseRequested() = 0;
    // Focus or host pause changes since the last call: +1 paused, -1 resumed, 0 none.
    virtual int PollPauseChange() = 0;

    virtual AudioDevice& Audio() = 0;
    // Cameras drawn by hand and blits go through it; null where nothing is drawn.
    virtual RenderDevice* Rendering() { return nullptr; }
    // The wall clock in UTC.
    virtual DateTime UtcNow() const = 0;
    // Seconds since start-up at the moment of the call, for measuring work done within a frame: the
    // machine's monotonic clock, or the stepped clock where frames are stepped.
    virtual double MonotonicNow() const = 0;
    // Whether each frame, before it hands completions to the game, waits for the asynchronous I/O
    // started before it, so that I/O completes at a frame fixed by the order of requests rather than by
    // the machine's speed. Real-time backends do not wait.
    virtual bool FramesWaitForIo() const = 0;
    // The seed of the runtime's random numbers: fixed where runs must repeat, varied where play should.
    virtual uint64_t RandomSeed() const = 0;
    // The one seed of every run that must repeat, headless or in a stepped window, so both draw the same
    // numbers.
    static constexpr uint64_t kRepeatableSeed = 20260101;
    // Whether a control of the immediate-mode debug GUI is under the pointer or held, as of the last
    // frame drawn: the game then leaves the pointer to it.
    virtual bool DebugGuiHasHotControl() const = 0;
    // What the components' debug-GUI pass builds with; null where nothing of it is drawn.
    virtual DebugGuiBuilder* GuiBuilder() { return nullptr; }

    // Screen and application.
    virtual Resolution ScreenSize() const = 0;
    virtual std::vector<Resolution> Resolutions() const = 0;
    virtual bool FullScreen() const = 0;
    virtual void SetFullScreen(bool fullScreen) = 0;
    virtual void SetWindowSize(Resolution size) = 0;
    // Where a backend has no borderless window, borderless is a plain window.
    virtual void SetWindowMode(WindowMode mode) { SetFullScreen(mode == WindowMode::FullScreen); }
    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    // Asks the desktop to open a link or a folder; the argument is passed as one argument, never as
    // command text.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual bool OpenFolder(const std::string& path) = 0;
};

}  // namespace Engine
