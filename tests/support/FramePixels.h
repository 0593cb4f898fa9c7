#pragma once
// Reading back a kept window frame: how many of its pixels are near a colour within a rectangle of UI
// root units; and keeping it as a picture in the test's temporary folder, to look at when a check fails.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/ui/UIRoot.h"

namespace EngineTest {

struct Rgb {
    int r, g, b;
};

// Each channel within 8 of the colour; `units` is [left, right, bottom, top].
inline size_t PixelsNear(const Engine::SdlPlatform& platform, const Engine::UIRoot& root, Rgb colour,
                         std::array<float, 4> units) {
    const Engine::Vector2 from = root.UIToScreen({units[0], units[2]});
    const Engine::Vector2 to = root.UIToScreen({units[1], units[3]});
    const auto& frame = platform.LastFrame();
    const Engine::Resolution size = platform.LastFrameSize();
    size_t n = 0;
    for (int y = std::max(0, static_cast<int>(from.y)); y < std::min(size.height, static_cast<int>(to.y));
         ++y)
        for (int x = std::max(0, static_cast<int>(from.x)); x < std::min(size.width, static_cast<int>(to.x));
             ++x) {
            const size_t at =
                (static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x)) * 4;
            n += std::abs(frame[at] - colour.r) <= 8 && std::abs(frame[at + 1] - colour.g) <= 8 &&
                 std::abs(frame[at + 2] - colour.b) <= 8;
        }
    return n;
}

// The picture's path is printed, so a failed run says where to look.
inline void KeepFrame(Engine::SdlPlatform& platform, const std::string& name) {
    const auto path = std::filesystem::path(::testing::TempDir()) / name;
    const Engine::Status saved = platform.SaveLastFrame(path);
    EXPECT_TRUE(saved.ok()) << path << ": " << (saved.ok() ? "" : saved.error());
    std::cout << "saved " << path.string() << "\n";
}

}  // namespace EngineTest
