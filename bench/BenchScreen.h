#pragma once
// A 1920 × 1080 window with a frame renderer for the window benchmarks; both stay empty without a display
// (run them under xvfb-run).

#include <memory>

#include "engine/backend/sdl/FrameRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"

namespace Bench {

constexpr Engine::Resolution kScreen{1920, 1080};

struct Screen {
    Screen() {
        auto opened = Engine::SdlWindow::Open({"bench", Engine::WindowMode::Windowed, kScreen});
        if (!opened) return;
        window = std::move(opened.value());
        if (auto made = Engine::FrameRenderer::Create()) renderer = std::move(made.value());
    }
    std::unique_ptr<Engine::SdlWindow> window;
    std::unique_ptr<Engine::FrameRenderer> renderer;
};

}  // namespace Bench
