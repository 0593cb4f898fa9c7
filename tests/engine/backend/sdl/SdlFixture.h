#pragma once
// A runtime on the windowed backend, under the display CI starts (xvfb-run). Having no display is a
// failure here, never a skip. Sound goes to SDL's disk driver in the fixture's own folder, and every
// presented frame is kept for reading back.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/runtime/Runtime.h"
#include "support/PngHeader.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"

namespace SdlTest {

// Sound is written to a file at a multiple of real time, so clips end within moments.
inline void UseDiskAudio(const Engine::TempFolder& folder) {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", (folder / "sound.raw").c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "1", 1);
}

class SdlRuntime {
public:
    // With a stepped frame time, frames run on that clock instead of the real one.
    explicit SdlRuntime(Engine::Resolution size = {1920, 1080}, std::optional<float> steppedFrameTime = {}) {
        UseDiskAudio(folder);
        // Pads are read whether or not the test display gives the window the focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        Engine::SdlOptions options;
        options.window.size = size;
        options.keepFrames = true;
        options.steppedFrameTime = steppedFrameTime;
        auto made = Engine::SdlPlatform::Create(options);
        if (!made) {
            ADD_FAILURE() << "the windowed backend needs a display (run under xvfb-run): " << made.error();
            return;
        }
        platform = made.value().get();
        runtime = std::make_unique<Engine::Runtime>(std::move(made.value()), EngineTest::Quiet());
    }

    bool Ready() const { return runtime != nullptr; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime->RunFrame();
    }
    // The kept frame's pixel, x right and y up from the bottom-left corner.
    SDL_Color Pixel(int x, int y) const {
        const auto& pixels = platform->LastFrame();
        const Engine::Resolution size = platform->LastFrameSize();
        if (x < 0 || y < 0 || x >= size.width || y >= size.height) return {0, 0, 0, 0};
        const uint8_t* p =
            pixels.data() +
            (static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x)) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    Engine::TempFolder folder;
    Engine::SdlPlatform* platform = nullptr;
    std::unique_ptr<Engine::Runtime> runtime;
};

// A picture of one colour per column band (left to right), as a PNG the texture decoder reads, with
// the sampling import setting when one is given.
inline std::shared_ptr<Engine::Texture> BandedPicture(const Engine::TempFolder& folder,
                                                      const std::string& name,
                                                      const std::vector<SDL_Color>& bands, int bandWidth,
                                                      int height, const std::string& filterMode = "") {
    const int width = bandWidth * static_cast<int>(bands.size());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const SDL_Color c = bands[static_cast<size_t>(x / bandWidth)];
            auto* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    const std::string path = folder / (name + ".png");
    EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    if (!filterMode.empty()) {
        const std::string chunk = EngineTest::PngTextChunk("filterMode", filterMode);
        bytes.insert(bytes.begin() + EngineTest::kAfterPngHeader, chunk.begin(), chunk.end());
    }
    auto decoded = Engine::Texture::Decode(name + ".png", std::move(bytes));
    EXPECT_TRUE(decoded) << (decoded ? "" : decoded.error());
    return decoded ? std::static_pointer_cast<Engine::Texture>(decoded.value()) : nullptr;
}

}  // namespace SdlTest
