// The stylising filters drawn in the window over a known picture: a grey-blue backdrop with a white square
// in the middle and a red one to its right. Each look changes pixels at known places as it says; the ones
// that move do so between frames of the stepped clock and draw the same frame again for the same clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backend/sdl/SdlFixture.h"
#include "engine/physics/Camera.h"
#include "engine/render/BlockGlitchFilter.h"
#include "engine/render/CelShadingFilter.h"
#include "engine/render/ColorGlowFilter.h"
#include "engine/render/GlitchFilter.h"
#include "engine/render/SpotLightFilter.h"
#include "engine/render/Tv50sFilter.h"
#include "engine/render/Tv80sFilter.h"
#include "engine/render/TvNoiseFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/ColouredSquare.h"

namespace {

using Engine::Color;

constexpr int kWidth = 640, kHeight = 360;
// Every step advances the clock by this fixed amount, so moving looks do not depend on how fast
// the machine runs.
constexpr float kFrameTime = 1.0f / 30;
// The view is 10 units high: a unit is 36 pixels. The white square spans x 248..391 round the centre
// (320, 180), the red one x 464..535; the rest is backdrop (102, 102, 128).
constexpr int kUnit = kHeight / 10;
constexpr int kCentreX = kWidth / 2, kCentreY = kHeight / 2;
// kWhiteRight is 320 + 72 = 392, the first column past the white square. kRedX is 320 + 180 = 500,
// the middle of the red one.
constexpr int kWhiteRight = kCentreX + 2 * kUnit, kRedX = kCentreX + 5 * kUnit;

// Compares channel by channel, the slack included, and ignores alpha.
bool Near(SDL_Color got, int r, int g, int b, int slack = 4) {
    return std::abs(got.r - r) <= slack && std::abs(got.g - g) <= slack && std::abs(got.b - b) <= slack;
}
std::string Show(SDL_Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// Two cameras share the view: the first draws the squares, the second carries the filter under
// test. SetUp keeps a frame without filters as the reference that the moving looks are measured
// against.
class StyliseFilterWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sdl.Ready());
        Engine::World& world = sdl.runtime->GetWorld();
        // The order matters: filters is overwritten on each pass, so it ends up as the object of
        // the last camera, the one with depth 1 and an empty culling mask.
        for (auto [name, depth, mask] : {std::tuple{"View", 0.0f, 1}, {"Filters", 1.0f, 0}}) {
            auto& camera = world.CreateObject(name).AddComponent<Engine::Camera>();
            camera.GetTransform().SetLocalPosition({0, 0, -10});
            camera.SetOrthographic(true);
            camera.SetOrthographicSize(5);
            camera.SetDepth(depth);
            camera.SetCullingMask(mask);
            // The filters' camera draws nothing itself: its filters work on what the view drew.
            filters = &camera.GetSceneObject();
        }
        // At z 1 it lies behind the squares at z 0, seen from the camera at z -10. Its colour
        // reads back as 0.4 * 255 = 102 and 0.5 * 255, rounded to 128.
        EngineTest::AddColouredSquare(world, "Backdrop", {0, 0, 1}, 20, Color{0.4f, 0.4f, 0.5f});
        EngineTest::AddColouredSquare(world, "White", {0, 0, 0}, 2, Color::White());
        EngineTest::AddColouredSquare(world, "Red", {5, 0, 0}, 1, Color::Red());
        sdl.Step();
        plain = sdl.platform->LastFrame();
        // The picture is checked before any filter is added, so a wrong colour here is not
        // mistaken for a fault of a look.
        ASSERT_TRUE(Near(sdl.Pixel(100, 300), 102, 102, 128)) << Show(sdl.Pixel(100, 300));
        ASSERT_TRUE(Near(sdl.Pixel(kCentreX, kCentreY), 255, 255, 255));
        ASSERT_TRUE(Near(sdl.Pixel(kRedX, kCentreY), 255, 0, 0));
    }
    // Pixels that differ between two frames.
    static size_t Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        size_t n = 0;
        // Four bytes make a pixel and the fourth, alpha, is skipped. The loop ends with the
        // shorter buffer, so extra pixels in the longer one are not counted. The whole chain of
        // comparisons is the condition of the ?:, adding one per pixel however many channels
        // differ.
        for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
            n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2] ? 1 : 0;
        return n;
    }

    SdlTest::SdlRuntime sdl{{kWidth, kHeight}, kFrameTime};
    Engine::SceneObject* filters = nullptr;
    std::vector<uint8_t> plain;
};

using AddFilter = std::function<Engine::ImageEffect&(Engine::SceneObject&)>;

template <class F>
AddFilter Add() {
    // The return type is spelled out because the lambda would otherwise deduce a copy of F instead
    // of a reference to the added component, which the caller later destroys.
    return [](Engine::SceneObject& o) -> Engine::ImageEffect& { return o.AddComponent<F>(); };
}

// The looks take turns on one object: add the filter, draw a frame, check pixels, destroy it.
// Sample points are picked so that the picture under them is known.
TEST_F(StyliseFilterWindowTest, EachLookChangesTheKnownPictureAsItsNameSays) {
    struct Case {
        const char* look;
        AddFilter add;
        std::function<void(const SdlTest::SdlRuntime&)> check;
    };
    const Case cases[] = {
        {"cell shading: flat bands and ink round the squares", Add<Engine::CelShadingFilter>(),
         [](const SdlTest::SdlRuntime& s) {
             // Thirds of 255 are 85 and 170: 102 lies nearest to 85 and 128 nearest to 170. White
             // and red hold just 0 and 255, so the bands leave them alone.
             EXPECT_TRUE(Near(s.Pixel(100, 300), 85, 85, 170)) << Show(s.Pixel(100, 300));
             EXPECT_TRUE(Near(s.Pixel(kCentreX, kCentreY), 255, 255, 255));
             EXPECT_TRUE(Near(s.Pixel(kRedX, kCentreY), 255, 0, 0));
             // The right edges of the white square, 392, and of the red one, 536.
             for (const int edge : {kWhiteRight, kRedX + kUnit}) {
                 int inked = 0;
                 // Looks at seven pixels across the edge, since the line may fall on either side
                 // of it; one nearly black pixel is enough.
                 for (int x = edge - 3; x <= edge + 3; ++x)
                     inked += Near(s.Pixel(x, kCentreY), 0, 0, 0, 30) ? 1 : 0;
                 EXPECT_GE(inked, 1) << "the edge at " << edge << " is inked";
             }
         }},
        {"spot light: the middle lit, the rest in the dark", Add<Engine::SpotLightFilter>(),
         [](const SdlTest::SdlRuntime& s) {
             EXPECT_TRUE(Near(s.Pixel(kCentreX, kCentreY), 255, 255, 255));
             // Column 412 is backdrop 92 pixels from the centre and keeps its full colour.
             EXPECT_TRUE(Near(s.Pixel(kWhiteRight + 20, kCentreY), 102, 102, 128)) << "inside the pool";
             EXPECT_TRUE(Near(s.Pixel(4, 4), 15, 15, 19)) << Show(s.Pixel(4, 4));
             // Column 560 is backdrop 240 pixels from the centre. The dark keeps about 0.15 of the
             // colour: 102 gives 15 and 128 gives 19.
             EXPECT_TRUE(Near(s.Pixel(kRedX + 60, kCentreY), 15, 15, 19)) << "beyond the rim";
         }},
        {"colour glow: an orange halo round the white", Add<Engine::ColorGlowFilter>(),
         [](const SdlTest::SdlRuntime& s) {
             // Eight pixels outside the white square, where the plain picture is backdrop, so
             // added light must come from the halo.
             const SDL_Color beside = s.Pixel(kWhiteRight + 8, kCentreY);
             EXPECT_GT(beside.r, 102 + 20) << Show(beside);
             // Compares gains over the backdrop, not raw values, because its blue starts 26 higher
             // than its red. A white halo would not lift red so far ahead of blue.
             EXPECT_GT(beside.r - 102, beside.b - 128 + 10) << "tinted, not white: " << Show(beside);
             EXPECT_TRUE(Near(s.Pixel(kCentreX, kCentreY), 255, 255, 255));
             EXPECT_TRUE(Near(s.Pixel(10, 350), 102, 102, 128)) << "far from the light";
         }},
        {"fifties television: grey on a tube with black corners", Add<Engine::Tv50sFilter>(),
         [](const SdlTest::SdlRuntime& s) {
             for (const int x : {kCentreX, kRedX}) {
                 const SDL_Color c = s.Pixel(x, kCentreY);
                 // The channels must match exactly, and the lower bound stops plain black from
                 // passing as grey.
                 EXPECT_TRUE(c.r == c.g && c.g == c.b && c.r > 20) << "grey: " << Show(c);
             }
             // The squares must stay apart in brightness once their colour is gone, white well
             // above red.
             EXPECT_GT(s.Pixel(kCentreX, kCentreY).r, s.Pixel(kRedX, kCentreY).r + 80);
             EXPECT_TRUE(Near(s.Pixel(2, 2), 0, 0, 0)) << Show(s.Pixel(2, 2));
         }},
        {"eighties television: stripes of the tube's colours and scan lines", Add<Engine::Tv80sFilter>(),
         [](const SdlTest::SdlRuntime& s) {
             // Columns 318, 319, 320 are a red, a green and a blue stripe.
             const SDL_Color r = s.Pixel(318, kCentreY), g = s.Pixel(319, kCentreY),
                             b = s.Pixel(320, kCentreY);
             EXPECT_GT(r.r, r.g + 40) << Show(r);
             EXPECT_GT(g.g, g.b + 40) << Show(g);
             EXPECT_GT(b.b, b.r + 40) << Show(b);
             // Same column as the red stripe, one row down, so a drop in red comes from the line
             // and not from another stripe.
             const SDL_Color line = s.Pixel(318, kCentreY + 1);
             EXPECT_LT(line.r, r.r * 0.85) << "the next row is a scan line: " << Show(line);
         }},
        {"television noise: snow over a flat backdrop", Add<Engine::TvNoiseFilter>(),
         [](const SdlTest::SdlRuntime& s) {
             int low = 255, high = 0;
             // Forty neighbouring pixels of plain backdrop, whose spread would be 0 without the
             // noise.
             for (int x = 20; x < 60; ++x) {
                 low = std::min<int>(low, s.Pixel(x, 300).r);
                 high = std::max<int>(high, s.Pixel(x, 300).r);
             }
             EXPECT_GT(high - low, 120) << "light and dark flakes side by side";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        Engine::ImageEffect& filter = c.add(*filters);
        sdl.Step();
        c.check(sdl);
        // Without this the next look would be drawn on top of this one; the step after it runs a
        // frame before the next filter is added.
        sdl.runtime->GetWorld().Destroy(filter);
        sdl.Step();
    }
}

TEST_F(StyliseFilterWindowTest, MovingLooksChangeBetweenFramesAndRepeatForTheSameClock) {
    const struct {
        const char* look;
        AddFilter add;
    } cases[] = {
        {"glitch", Add<Engine::GlitchFilter>()},    {"block glitch", Add<Engine::BlockGlitchFilter>()},
        {"fifties tv", Add<Engine::Tv50sFilter>()}, {"eighties tv", Add<Engine::Tv80sFilter>()},
        {"tv noise", Add<Engine::TvNoiseFilter>()},
    };
    // One percent of the picture: 640 * 360 = 230400 pixels, so more than 2304 must differ. A few
    // stray pixels do not count as a look or as movement.
    const size_t some = plain.size() / 4 / 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.look);
        std::vector<std::vector<uint8_t>> runs[2];
        // The second run starts six steps after the first, so equal frames need a look that
        // follows the time since its filter was added, not the total run time.
        for (auto& run : runs) {
            Engine::ImageEffect& filter = c.add(*filters);
            for (int frame = 0; frame < 5; ++frame) {
                sdl.Step();
                // Stores a copy, which later frames do not overwrite.
                run.push_back(sdl.platform->LastFrame());
            }
            sdl.runtime->GetWorld().Destroy(filter);
            sdl.Step();
        }
        EXPECT_GT(Differing(plain, runs[0][0]), some) << "the look shows";
        // Compares the first frame with the fifth, giving a slow movement four steps to show.
        EXPECT_GT(Differing(runs[0][0], runs[0][4]), some) << "it moves";
        for (size_t frame = 0; frame < runs[0].size(); ++frame)
            EXPECT_EQ(Differing(runs[0][frame], runs[1][frame]), 0u) << "frame " << frame << " again";
    }
}

}  // namespace
