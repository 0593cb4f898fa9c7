// The screen filters drawn in the window over a known picture of flat squares and read back: each
// changes the pixels its look says it changes and leaves the rest. Frames run on a stepped clock, so
// the moving looks move from frame to frame and draw the same picture again for the same clock.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlFixture.h"
#include "engine/physics/Camera.h"
#include "engine/render/BloodFilter.h"
#include "engine/render/BloodHitFilter.h"
#include "engine/render/BlurHoleFilter.h"
#include "engine/render/BrokenScreenFilter.h"
#include "engine/render/EarthquakeFilter.h"
#include "engine/render/NoiseBlurFilter.h"
#include "engine/render/SteamBlurFilter.h"
#include "engine/render/ThermalVisionFilter.h"
#include "engine/render/WaterdropFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/ColouredSquare.h"

namespace {

using Engine::Color;

// Renders flat squares through a real runtime, puts a screen filter on the camera's object and
// compares the presented frames. The kLooks table holds the cases: a picture, a function that adds
// the filter and a check. The one test walks the table, keeping an unfiltered frame first and
// calling the check after a few filtered ones. The same world and camera serve the whole table, so
// an entry's filter and squares must be gone before the next begins.
constexpr int kWidth = 640, kHeight = 360;
// The view is 10 units high: a unit is 36 pixels, the centre is (320, 180).
constexpr int kUnit = kHeight / 10;
constexpr int kCentreX = kWidth / 2, kCentreY = kHeight / 2;
// Handed to the runtime as its stepped frame time, so a number of steps is an exact stretch of
// time: 15 steps are half a second on any machine.
constexpr float kFrameTime = 1.0f / 30;

// Position and half the side, in world units: x = -7 with half 1 spans pixels 320 - 8 * 36 = 32 to
// 320 - 6 * 36 = 104.
struct Square {
    float x, y, half;
    Color colour;
};

class ScreenFilterWindowTest : public ::testing::Test {
public:
    using Frame = std::vector<uint8_t>;

    // Goes through the runtime pointer, which is null when the display failed, so sdl.Ready() must
    // hold first.
    Engine::World& World() { return sdl.runtime->GetWorld(); }
    void Draw(const std::vector<Square>& squares) {
        // The squares share z = 0 and the pictures list their background first: the checks rely on
        // later squares showing over earlier ones. Numbering restarts with each picture.
        int n = 0;
        for (const Square& s : squares)
            EngineTest::AddColouredSquare(World(), "Square" + std::to_string(n++), {s.x, s.y, 0}, s.half,
                                          s.colour);
    }
    Frame Shown() const { return sdl.platform->LastFrame(); }
    SDL_Color Pixel(int x, int y) const { return sdl.Pixel(x, y); }
    static std::string Show(SDL_Color c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
    // The share of pixels whose colour differs by more than `slack` in a channel.
    static double Changed(const Frame& a, const Frame& b, int slack = 0) {
        // Walks four bytes a pixel and leaves alpha out. The share is of the first frame's pixels,
        // so that frame must not be empty; at 640 x 360 a share of 0.001 is about 230 pixels.
        size_t changed = 0;
        for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
            for (size_t c = 0; c < 3; ++c)
                if (std::abs(a[i + c] - b[i + c]) > slack) {
                    ++changed;
                    // Leaves the channel loop, so a pixel that differs in two channels still
                    // counts once.
                    break;
                }
        return static_cast<double>(changed) / static_cast<double>(a.size() / 4);
    }

    // Must stay declared above view: members are initialised in this order, and view's initialiser
    // uses the runtime.
    SdlTest::SdlRuntime sdl{{kWidth, kHeight}, kFrameTime};
    Engine::Camera* view = [this]() -> Engine::Camera* {
        // Without a display this leaves view null instead of crashing in the constructor, and the
        // test's first assertion then ends it.
        if (!sdl.Ready()) return nullptr;
        auto& camera = World().CreateObject("View").AddComponent<Engine::Camera>();
        camera.GetTransform().SetLocalPosition({0, 0, -10});
        camera.SetOrthographic(true);
        // Half the view's height, so 10 units fill 360 pixels. Changing it breaks kUnit and the
        // pixel positions built on it.
        camera.SetOrthographicSize(5);
        return &camera;
    }();
};

// Adds the filter, with its settings, to the camera's object.
using AddFilter = std::function<Engine::ImageEffect&(Engine::SceneObject&)>;

template <class F>
AddFilter With(std::function<void(F&)> set = [](F&) {}) {
    // Captures the settings by value, since the returned function outlives this call. It can run
    // more than once, adding a new component each time, which the moving looks need.
    return [set](Engine::SceneObject& on) -> Engine::ImageEffect& {
        F& filter = on.AddComponent<F>();
        set(filter);
        return filter;
    };
}

struct Look {
    const char* what;
    std::vector<Square> picture;
    AddFilter add;
    // Checks the filtered frame against the plain one.
    std::function<void(const ScreenFilterWindowTest& test, const std::vector<uint8_t>& plain)> check;
    // Set for looks that change with time; the test then also checks that they move on and that
    // they repeat.
    bool moves = false;
};

bool Reddened(SDL_Color c) {
    // The ratio alone would accept near-black such as 3,1,1, so red must also exceed 40. White
    // fails, as 255 is not more than twice 255.
    return c.r > 2 * c.g && c.r > 2 * c.b && c.r > 40;
}
bool Near(SDL_Color got, int r, int g, int b, int slack = 4) {
    return std::abs(got.r - r) <= slack && std::abs(got.g - g) <= slack && std::abs(got.b - b) <= slack;
}

// 40 units a side, against a view 10 high and about 17.8 wide, so it fills the screen with room to
// spare.
const Square kWhiteScreen{0, 0, 20, Color::White()};
const Square kBlackScreen{0, 0, 20, Color::Black()};
// About 102 of 255 in each channel, well below the 160 that the broken screen's check counts as a
// crack.
const Square kGreyScreen{0, 0, 20, Color{0.4f, 0.4f, 0.4f}};
// A white square in the middle and one near the left edge, on black.
const std::vector<Square> kTwoLights = {kBlackScreen, {0, 0, 1, Color::White()}, {-7, 0, 1, Color::White()}};
// The middle square's right edge, and the left square's right edge.
constexpr int kMiddleEdge = kCentreX + kUnit, kLeftEdge = kCentreX - 6 * kUnit;
// The middle of the edges of the screen.
const std::pair<int, int> kEdges[] = {
    {3, kCentreY}, {kWidth - 4, kCentreY}, {kCentreX, 3}, {kCentreX, kHeight - 4}};

using Test = ScreenFilterWindowTest;

// The checks run after the filtered frames, with y counted up from the bottom. A lower bound shows
// that the effect is there, an upper bound that it has not swallowed the picture.
const Look kLooks[] = {
    {"blood reddens and darkens the edges, the middle stays clear",
     {kWhiteScreen},
     With<Engine::BloodFilter>(),
     [](const Test& t, const auto&) {
         EXPECT_TRUE(Near(t.Pixel(kCentreX, kCentreY), 255, 255, 255))
             << Test::Show(t.Pixel(kCentreX, kCentreY));
         for (const auto& [x, y] : kEdges) {
             const SDL_Color c = t.Pixel(x, y);
             // The plain picture is 255 here, so red below 200 shows darkening as well as a tint.
             EXPECT_TRUE(Reddened(c) && c.r < 200) << x << "," << y << ": " << Test::Show(c);
         }
     }},
    {"a hit from the left throws blood on the left side only",
     {kWhiteScreen},
     With<Engine::BloodHitFilter>([](auto& f) { f.leftHit = 1; }),
     [](const Test& t, const auto&) {
         EXPECT_TRUE(Reddened(t.Pixel(3, kCentreY))) << Test::Show(t.Pixel(3, kCentreY));
         EXPECT_TRUE(Near(t.Pixel(kCentreX, kCentreY), 255, 255, 255));
         EXPECT_TRUE(Near(t.Pixel(kWidth - 4, kCentreY), 255, 255, 255));
     }},
    {"a full hit washes the picture red, blood thick at the edges",
     {kWhiteScreen},
     With<Engine::BloodHitFilter>([](auto& f) { f.fullHit = 1; }),
     [](const Test& t, const auto&) {
         const SDL_Color middle = t.Pixel(kCentreX, kCentreY);
         // Red stays nearly full while green and blue drop from 255: a wash over the white, not a
         // dark stain.
         EXPECT_TRUE(middle.r > 240 && middle.g < 190 && middle.b < 190) << Test::Show(middle);
         for (const auto& [x, y] : {std::pair{3, 3}, {kWidth - 4, kHeight - 4}})
             EXPECT_TRUE(Reddened(t.Pixel(x, y)) && t.Pixel(x, y).r < 200) << Test::Show(t.Pixel(x, y));
     }},
    {"a blur hole keeps the middle sharp and blurs further out", kTwoLights, With<Engine::BlurHoleFilter>(),
     [](const Test& t, const auto&) {
         // Columns 355 and 357, either side of the edge at 356. Full white and full black so close
         // together mean no blur has reached the middle.
         EXPECT_TRUE(Near(t.Pixel(kMiddleEdge - 1, kCentreY), 255, 255, 255));
         EXPECT_TRUE(Near(t.Pixel(kMiddleEdge + 1, kCentreY), 0, 0, 0));
         // This edge lies six units from the centre. A sharp one would read 255 inside and 0
         // outside, so a value pulled in from both ends shows the two sides mixing.
         EXPECT_LT(t.Pixel(kLeftEdge - 1, kCentreY).r, 235) << "the inside of the outer edge darkens";
         EXPECT_GT(t.Pixel(kLeftEdge + 1, kCentreY).r, 20) << "the outside of the outer edge lightens";
     }},
    {"noise scatters the edges and leaves flat colour flat", kTwoLights, With<Engine::NoiseBlurFilter>(),
     [](const Test& t, const auto& plain) {
         // About 690 pixels. The two squares have outlines of 4 * 72 pixels each, 576 together, so
         // the scatter must be wider than a single line of pixels.
         EXPECT_GT(Test::Changed(plain, t.Shown(), 8), 0.003);
         EXPECT_TRUE(Near(t.Pixel(kCentreX, kCentreY), 255, 255, 255));
         // Pixel (464, 252), on black and well away from both squares.
         EXPECT_TRUE(Near(t.Pixel(kCentreX + 4 * kUnit, kCentreY + 2 * kUnit), 0, 0, 0));
     },
     true},
    {"steam pales most of a black screen",
     {kBlackScreen},
     With<Engine::SteamBlurFilter>(),
     [](const Test& t, const auto& plain) { EXPECT_GT(Test::Changed(plain, t.Shown(), 40), 0.3); },
     true},
    {"water drops show here and there on the lens",
     {kGreyScreen, {0, 2.5f, 20, Color{0.2f, 0.6f, 0.3f}}},
     With<Engine::WaterdropFilter>([](auto& f) { f.amount = 1; }),
     [](const Test& t, const auto& plain) {
         const double changed = Test::Changed(plain, t.Shown(), 10);
         EXPECT_GT(changed, 0.03);
         EXPECT_LT(changed, 0.9) << "most of the glass between drops stays clear";
     },
     true},
    {"a broken screen shows pale cracks and crushed glass at the impact",
     {kGreyScreen},
     With<Engine::BrokenScreenFilter>(),
     [](const Test& t, const auto&) {
         size_t cracks = 0;
         const std::vector<uint8_t> shown = t.Shown();
         // The picture is grey, so the red channel alone serves as brightness.
         for (size_t i = 0; i < shown.size(); i += 4) cracks += shown[i] > 160 ? 1 : 0;
         const double share = static_cast<double>(cracks) / static_cast<double>(shown.size() / 4);
         EXPECT_GT(share, 0.005);
         EXPECT_LT(share, 0.2);
         // 45% across and 55% up, which is pixel (288, 198).
         const SDL_Color impact = t.Pixel(kWidth * 45 / 100, kHeight * 55 / 100);
         EXPECT_GT(impact.r, 150) << Test::Show(impact);
     }},
    {"thermal vision reads brightness as heat",
     {kBlackScreen,
      {-6, 0, 1, Color::Red()},
      {-2, 0, 1, Color::Green()},
      {2, 0, 1, Color::Blue()},
      {6, 0, 1, Color::White()}},
     With<Engine::ThermalVisionFilter>(),
     [](const Test& t, const auto&) {
         // Reads the middle of each square: columns 104, 248, 392 and 536.
         const SDL_Color red = t.Pixel(kCentreX - 6 * kUnit, kCentreY),
                         green = t.Pixel(kCentreX - 2 * kUnit, kCentreY),
                         blue = t.Pixel(kCentreX + 2 * kUnit, kCentreY),
                         white = t.Pixel(kCentreX + 6 * kUnit, kCentreY);
         EXPECT_TRUE(red.b > red.r && red.b > 100) << "a dim red turns purple-blue: " << Test::Show(red);
         EXPECT_TRUE(green.r > 200 && green.g < 80) << "a bright green turns red hot: " << Test::Show(green);
         EXPECT_TRUE(blue.b > blue.r && blue.b < 120) << "a dark blue stays cold: " << Test::Show(blue);
         EXPECT_TRUE(Near(white, 255, 255, 255)) << "white is the hottest";
         // A corner that no square reaches, so this is the background. Black maps to a very dark
         // blue, not to 0,0,0.
         EXPECT_TRUE(Near(t.Pixel(3, 3), 0, 0, 13)) << "black is the coldest";
     }},
    {"an earthquake moves the picture without changing it", kTwoLights,
     With<Engine::EarthquakeFilter>([](auto& f) { f.amplitude = 0.05f; }),
     [](const Test& t, const auto& plain) {
         EXPECT_GT(Test::Changed(plain, t.Shown(), 40), 0.005) << "the squares moved";
         // Sums red as a measure of light. Two squares of 72 x 72 white pixels give 10368 * 255 =
         // 2643840, and the shaken frame may differ by a tenth of that: moving keeps the light,
         // fading or losing a square would not.
         long lit = 0, litBefore = 0;
         const std::vector<uint8_t> shown = t.Shown();
         for (size_t i = 0; i < shown.size(); i += 4) {
             lit += shown[i];
             litBefore += plain[i];
         }
         EXPECT_NEAR(static_cast<double>(lit), static_cast<double>(litBefore), litBefore * 0.1);
     },
     true},
};

TEST_F(ScreenFilterWindowTest, EachScreenFilterChangesAKnownPictureAsItsLookSays) {
    ASSERT_TRUE(sdl.Ready());
    constexpr int kFrames = 5, kLater = 15;
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.what);
        Draw(look.picture);
        sdl.Step();
        // Taken before the filter is added, as the checks need the bare picture to compare with.
        const Frame plain = Shown();
        Engine::ImageEffect* filter = &look.add(view->GetSceneObject());
        sdl.Step(kFrames);
        const Frame first = Shown();
        look.check(*this, plain);
        if (look.moves) {
            sdl.Step(kLater);
            EXPECT_GT(Changed(first, Shown()), 0.001) << "the look moves on with its clock";
            // Starts the look over with a new component, stepped as often as the first. The
            // comparison has no slack, so a look drawing on unseeded chance or on time from before
            // it was added would fail.
            World().DestroyImmediate(*filter);
            filter = &look.add(view->GetSceneObject());
            sdl.Step(kFrames);
            EXPECT_EQ(Changed(first, Shown()), 0) << "the same clock draws the same picture";
        }
        // Has to go before the next entry, or its plain frame would be filtered too.
        World().DestroyImmediate(*filter);
        // Clears the squares by their renderers. The camera's object carries none, so view stays
        // valid for the next entry.
        for (Engine::MeshRenderer* square : World().FindObjectsOfType<Engine::MeshRenderer>())
            World().DestroyImmediate(square->GetSceneObject());
    }
}

}  // namespace
