#include "engine/backend/sdl/SdlWindow.h"

#include <algorithm>
#include <cstdlib>

#include "engine/backend/sdl/DriverModules.h"

namespace Engine {

namespace {

Uint32 ModeFlags(WindowMode mode) {
    switch (mode) {
        case WindowMode::FullScreen:
            return SDL_WINDOW_FULLSCREEN_DESKTOP;
        case WindowMode::Borderless:
            return SDL_WINDOW_BORDERLESS;
        case WindowMode::Windowed:
            break;
    }
    return 0;
}

// The desktop's size on the display the window is on (the first display before there is a window).
Resolution DesktopSize(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = window ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
    if (SDL_GetDesktopDisplayMode(display, &mode) != 0) return {};
    return {mode.w, mode.h};
}

Error VideoError(const std::string& what) {
    Error e{what + ": " + SDL_GetError()};
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return e;
}

}  // namespace

Result<std::unique_ptr<SdlWindow>> SdlWindow::Open(const WindowSettings& settings) {
    // Mesa's drivers run a context's GL commands on a thread of their own when asked before the driver
    // loads, so a frame's vertex and triangle work leaves the main thread. A choice made in the
    // environment stays.
    ::setenv("mesa_glthread", "true", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Error{std::string("no display: ") + SDL_GetError()};
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE | ModeFlags(settings.mode);
    const Resolution windowed{std::max(1, settings.size.width), std::max(1, settings.size.height)};
    // Full screen covers the desktop from the first frame, also where no window manager resizes it.
    const Resolution desktop = DesktopSize(nullptr);
    const Resolution opened =
        settings.mode == WindowMode::FullScreen && desktop.width > 0 && desktop.height > 0 ? desktop : windowed;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          opened.width, opened.height, flags);
    if (!window) return VideoError("no window");
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        SDL_DestroyWindow(window);
        return VideoError("no OpenGL 3.3 core context");
    }
    KeepDriverModulesLoaded();
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, context, windowed));
}

SdlWindow::~SdlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Resolution SdlWindow::DrawableSize() const {
    Resolution r;
    SDL_GL_GetDrawableSize(window_, &r.width, &r.height);
    return r;
}

PointToPixel SdlWindow::Mapping() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const Resolution pixels = DrawableSize();
    PointToPixel m;
    if (w > 0 && h > 0) {
        m.scaleX = static_cast<float>(pixels.width) / static_cast<float>(w);
        m.scaleY = static_cast<float>(pixels.height) / static_cast<float>(h);
    }
    m.pixelHeight = static_cast<float>(pixels.height);
    return m;
}

std::vector<Resolution> SdlWindow::Resolutions() const {
    std::vector<Resolution> list;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) == 0) list.push_back({mode.w, mode.h});
    }
    std::sort(list.begin(), list.end(), [](const Resolution& a, const Resolution& b) {
        return a.width != b.width ? a.width < b.width : a.height < b.height;
    });
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

bool SdlWindow::FullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

// A window manager makes a full-screen window cover its display; where none runs (a bare X server) the
// window is given the desktop's size and place itself. Leaving full screen brings the window size back.
void SdlWindow::SetMode(WindowMode mode) {
    const bool wasFull = FullScreen();
    if (mode == WindowMode::FullScreen && !wasFull) {
        if (const Resolution desktop = DesktopSize(window_); desktop.width > 0 && desktop.height > 0) {
            SDL_SetWindowPosition(window_, 0, 0);
            SDL_SetWindowSize(window_, desktop.width, desktop.height);
        }
    }
    SDL_SetWindowFullscreen(window_, mode == WindowMode::FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_SetWindowBordered(window_, mode == WindowMode::Windowed ? SDL_TRUE : SDL_FALSE);
    if (mode != WindowMode::FullScreen && wasFull) {
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

// In full screen the size waits for the window to leave it.
void SdlWindow::SetSize(Resolution size) {
    if (size.width <= 0 || size.height <= 0) return;
    windowed_ = size;
    if (!FullScreen()) SDL_SetWindowSize(window_, size.width, size.height);
}

void SdlWindow::SetSwapInterval(int interval) {
    if (interval == swapInterval_) return;
    swapInterval_ = interval;
    SDL_GL_SetSwapInterval(interval);
}

}  // namespace Engine
