#pragma once
// The game's window and its OpenGL 3.3 core context. Sizes given are in window points; drawing happens
// in the drawable's pixels, which are more on high-density displays. Full screen covers the desktop of
// the window's display; the size given is the window's whenever it is not in full screen.

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlInput.h"
#include "engine/core/Result.h"
#include "engine/runtime/Platform.h"

namespace Engine {

struct WindowSettings {
    std::string title = "Zeph";
    WindowMode mode = WindowMode::Windowed;
    Resolution size{1280, 720};
};

class SdlWindow {
public:
    // Starts SDL's video for as long as the window lives; fails where there is no display or no context.
    static Result<std::unique_ptr<SdlWindow>> Open(const WindowSettings& settings);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Handle() const { return window_; }
    SDL_GLContext Context() const { return context_; }
    Uint32 Id() const { return SDL_GetWindowID(window_); }

    Resolution DrawableSize() const;
    PointToPixel Mapping() const;
    // The display's modes, smallest first, each size once.
    std::vector<Resolution> Resolutions() const;
    bool FullScreen() const;
    void SetMode(WindowMode mode);
    void SetSize(Resolution size);
    // 0 presents at once, 1 waits for the display's refresh.
    void SetSwapInterval(int interval);
    void Swap() { SDL_GL_SwapWindow(window_); }

private:
    SdlWindow(SDL_Window* window, SDL_GLContext context, Resolution windowed)
        : window_(window), context_(context), windowed_(windowed) {}

    SDL_Window* window_;
    SDL_GLContext context_;
    Resolution windowed_;
    int swapInterval_ = -1;
};

}  // namespace Engine
