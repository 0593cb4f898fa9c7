// Image effects drawn in the window and read back: squares seen by a view camera, and the filters on a
// camera that draws nothing itself just above it, as the scene camera's role camera does; the UI drawn
// after them; cameras drawn by hand into their target textures; what a camera clears its view to.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlFixture.h"
#include "engine/physics/Camera.h"
#include "engine/render/BloomFilter.h"
#include "engine/render/ColorGradingFilter.h"
#include "engine/render/EyeFilter.h"
#include "engine/render/GaussianBlurFilter.h"
#include "engine/render/Graphics.h"
#include "engine/render/LensRainFilter.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/events/UICamera.h"
#include "support/ColouredSquare.h"

namespace {

using Engine::Color;

// The height has to stay a multiple of 10: kUnit is an integer division, and the pixels probed
// below are worked out from whole units.
constexpr int kWidth = 640, kHeight = 360;
// The view is 10 units high: a unit is 36 pixels, the centre is (320, 180).
constexpr int kUnit = kHeight / 10;
constexpr int kCentreX = kWidth / 2, kCentreY = kHeight / 2;

// Draws a camera that was drawn by hand into its target: the texture over the frame.
class ShowTarget final : public Engine::ImageEffect {
public:
    // Works in two stages. OnPreRender makes the hand camera fill its target, then OnRenderImage
    // copies that target to the destination in place of the incoming frame, so the probes read
    // what the hand-made render produced.
    ShowTarget() : ImageEffect("ShowTarget") {}
    void KeepInRange() override {}
    void OnPreRender() override {
        if (!hand) return;
        // With both strings empty the camera renders plainly. Setting either one sends the render
        // through the replacement shader, with the tag choosing which renderers take part.
        replacement.empty() && tag.empty() ? hand->Render() : hand->RenderWithShader(replacement, tag);
    }
    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture* destination) override {
        // Without a hand camera the source passes through unchanged. With one, its targetTexture
        // must already be set, and whatever the cameras below drew is dropped.
        Engine::Graphics::Blit(hand ? hand->targetTexture.get() : &source, destination);
    }
    // Not owned: the camera belongs to the world and must outlive its use here.
    Engine::Camera* hand = nullptr;
    std::string replacement, tag;
};

class ImageEffectWindowTest : public ::testing::Test {
protected:
    Engine::World& World() { return sdl.runtime->GetWorld(); }
    // The mask holds one bit per layer, so 1 << 3 sees layer 3 alone and 0 sees nothing. Cameras
    // of greater depth draw later, over those of smaller depth.
    Engine::Camera& NewCamera(const std::string& name, float depth, int32_t mask) {
        auto& camera = World().CreateObject(name).AddComponent<Engine::Camera>();
        camera.GetTransform().SetLocalPosition({0, 0, -10});
        camera.SetOrthographic(true);
        // The orthographic size is half the height of the view, so 5 gives the 10 units that kUnit
        // assumes. Change one and the other must follow.
        camera.SetOrthographicSize(5);
        camera.SetDepth(depth);
        camera.SetCullingMask(mask);
        return camera;
    }
    // A square `half` units from its centre to its sides, on layer 0 unless told.
    Engine::SceneObject& Square(const std::string& name, float x, float y, float half, Color colour,
                                int layer = 0) {
        return EngineTest::AddColouredSquare(World(), name, {x, y, 0}, half, colour, layer);
    }
    Engine::SceneObject& Filters() { return filters->GetSceneObject(); }
    // Compares each channel apart and ignores alpha. The slack takes up rounding: half of 255 is
    // 127.5, which may be read back as 127 or 128.
    static bool Near(SDL_Color got, int r, int g, int b, int slack = 4) {
        return std::abs(got.r - r) <= slack && std::abs(got.g - g) <= slack && std::abs(got.b - b) <= slack;
    }
    static std::string Show(SDL_Color c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
    std::vector<uint8_t> Frame() const { return sdl.platform->LastFrame(); }

    // Must be declared before the two cameras, since their initialisers run in declaration order
    // and NewCamera creates objects through this runtime.
    SdlTest::SdlRuntime sdl{{kWidth, kHeight}};
    // Both camera pointers are null when the runtime did not start, so each test asserts
    // sdl.Ready() before it touches them or the world.
    Engine::Camera* view = sdl.Ready() ? &NewCamera("View", 0, 1 << 0) : nullptr;
    // Draws nothing of its own: its filters work on what the view drew.
    Engine::Camera* filters = sdl.Ready() ? &NewCamera("Filters", 1, 0) : nullptr;
};

TEST_F(ImageEffectWindowTest, GradingChangesAKnownColourAsItsSettingsSay) {
    ASSERT_TRUE(sdl.Ready());
    Square("Red", 0, 0, 2, Color::Red());
    auto& grading = Filters().AddComponent<Engine::ColorGradingFilter>();
    struct Case {
        float brightness, saturation, contrast;
        int r, g, b;
        const char* what;
    };
    // Worked from pure red. Its grey is 0.299 * 255 = 76. Half the contrast halves the distance to
    // 127.5, so 255 becomes 191 and 0 becomes 64.
    const Case cases[] = {
        {1, 1, 1, 255, 0, 0, "as drawn"},
        {1, 0, 1, 76, 76, 76, "no saturation: the red's grey"},
        {0.5f, 1, 1, 128, 0, 0, "half as bright"},
        {1, 1, 0.5f, 191, 64, 64, "half the contrast, towards middle grey"},
    };
    // One filter serves all the cases, so each case sets all three values and nothing carries over
    // from the one before.
    for (const Case& c : cases) {
        grading.brightness = c.brightness;
        grading.saturation = c.saturation;
        grading.contrast = c.contrast;
        sdl.Step();
        const SDL_Color got = sdl.Pixel(kCentreX, kCentreY);
        EXPECT_TRUE(Near(got, c.r, c.g, c.b)) << c.what << ": " << Show(got);
    }
}

TEST_F(ImageEffectWindowTest, BloomBrightensAroundABrightSpotAndBlurSoftensAnEdge) {
    ASSERT_TRUE(sdl.Ready());
    Square("Light", 0, 0, 1, Color::White());
    // The light reaches one unit from the centre, so its right edge is at x = 320 + 36 = 356. The
    // probes sit at 362, just outside, and 354, just inside.
    const int outside = kCentreX + kUnit + 6, inside = kCentreX + kUnit - 2;
    sdl.Step();
    // These readings without a filter prove that the light seen outside the edge later comes from
    // the bloom and not from the square's own size or place.
    ASSERT_TRUE(Near(sdl.Pixel(outside, kCentreY), 0, 0, 0)) << "dark beside the light without a filter";
    ASSERT_TRUE(Near(sdl.Pixel(inside, kCentreY), 255, 255, 255));

    auto& bloom = Filters().AddComponent<Engine::BloomFilter>();
    sdl.Step();
    EXPECT_GT(sdl.Pixel(outside, kCentreY).r, 20) << "the light bleeds past its edge";
    EXPECT_TRUE(Near(sdl.Pixel(kCentreX, kCentreY), 255, 255, 255)) << "the light itself stays white";
    // Four units out is x = 464, which is 108 pixels past the edge of the light.
    EXPECT_TRUE(Near(sdl.Pixel(kCentreX + 4 * kUnit, kCentreY), 0, 0, 0)) << "far from it stays dark";
    // The glow acts as a threshold: white is exactly 1, so at this setting no pixel passes it and
    // the bleeding stops.
    bloom.glow = 1;
    sdl.Step();
    EXPECT_LT(sdl.Pixel(outside, kCentreY).r, 5) << "nothing is brighter than a glow of 1";
    // The bloom has to go before the blur is measured, or its light could brighten the outside of
    // the edge as well.
    World().Destroy(bloom);

    auto& blur = Filters().AddComponent<Engine::GaussianBlurFilter>();
    blur.size = 2;
    sdl.Step();
    const SDL_Color edgeIn = sdl.Pixel(kCentreX + kUnit - 1, kCentreY),
                    edgeOut = sdl.Pixel(kCentreX + kUnit + 1, kCentreY);
    EXPECT_LT(edgeIn.r, 240) << "the inside of the edge darkens: " << Show(edgeIn);
    EXPECT_GT(edgeOut.r, 15) << "the outside of the edge lightens: " << Show(edgeOut);
    // The middle lies 36 pixels from the nearest edge, beyond the reach of this blur, so it
    // averages white with white.
    EXPECT_TRUE(Near(sdl.Pixel(kCentreX, kCentreY), 255, 255, 255)) << "the middle stays white";
}

TEST_F(ImageEffectWindowTest, TheEyeBlacksTheCornersAroundAClearMiddle) {
    ASSERT_TRUE(sdl.Ready());
    // A square 40 units across overfills the view, which is about 17.8 by 10 units, so any black
    // read back is the filter's work.
    Square("Screen", 0, 0, 20, Color::White());
    auto& eye = Filters().AddComponent<Engine::EyeFilter>();
    eye.size = 0.5f;
    sdl.Step();
    EXPECT_TRUE(Near(sdl.Pixel(kCentreX, kCentreY), 255, 255, 255));
    // Each probe lies two pixels in from its corner; 637 and 357 mirror 2 on the far sides.
    for (const auto& [x, y] : {std::pair{2, 2}, {kWidth - 3, 2}, {2, kHeight - 3}, {kWidth - 3, kHeight - 3}})
        EXPECT_TRUE(Near(sdl.Pixel(x, y), 0, 0, 0)) << "corner " << x << "," << y;
    eye.size = 0;
    sdl.Step();
    EXPECT_TRUE(Near(sdl.Pixel(kCentreX, kCentreY), 0, 0, 0)) << "shut";
}

TEST_F(ImageEffectWindowTest, RainOnTheLensRunsDownBetweenFrames) {
    ASSERT_TRUE(sdl.Ready());
    Square("Screen", 0, 0, 20, Color{0.4f, 0.4f, 0.5f});
    auto& rain = Filters().AddComponent<Engine::LensRainFilter>();
    rain.intensity = 1;
    rain.speed = 2;
    sdl.Step();
    const std::vector<uint8_t> first = Frame();
    sdl.Step(3);
    const std::vector<uint8_t> later = Frame();
    // The loop below reads both frames with one index, so a difference in size has to end the test
    // here.
    ASSERT_EQ(first.size(), later.size());
    size_t wet = 0, moved = 0;
    for (size_t i = 0; i < first.size(); i += 4) {
        // Looks at the first byte of each four-byte pixel. The dry screen has 0.4 * 255 = 102
        // there, and a difference of more than 8 counts as wet.
        wet += std::abs(first[i] - 102) > 8 ? 1 : 0;
        moved += first[i] != later[i] ? 1 : 0;
    }
    const size_t pixels = first.size() / 4;
    // A fiftieth of a 640 by 360 frame is 4608 pixels, enough that a few stray ones cannot pass
    // for rain.
    EXPECT_GT(wet, pixels / 50) << "drops show on the lens";
    EXPECT_GT(moved, pixels / 50) << "the drops move from frame to frame";
}

TEST_F(ImageEffectWindowTest, ARoleCameraFilterLeavesTheUIAloneAndTheUICamerasFilterCoversIt) {
    ASSERT_TRUE(sdl.Ready());
    Square("Red", 0, 0, 20, Color::Red());
    Engine::SceneObject& rootObject = World().CreateObject("UI Root");
    rootObject.AddComponent<Engine::UIRoot>();
    World().CreateObject("UICamera", &rootObject.GetTransform()).AddComponent<Engine::UICamera>();
    Engine::SceneObject& panel = World().CreateObject("Panel", &rootObject.GetTransform());
    panel.AddComponent<Engine::UIPanel>();
    // 200 units of the 1080-unit-high UI: 66 pixels round the centre.
    auto& widget = World().CreateObject("Widget", &panel.GetTransform()).AddComponent<Engine::UITexture>();
    widget.SetTexture(SdlTest::BandedPicture(sdl.folder, "green", {{0, 255, 0, 255}}, 4, 4));
    widget.SetDimensions(200, 200);
    auto& grading = Filters().AddComponent<Engine::ColorGradingFilter>();
    // Tells the two layers apart: red world pixels turn to grey 76, and a widget caught by the
    // same filter would turn grey too, so pure green shows that the UI was drawn afterwards.
    grading.saturation = 0;
    sdl.Step();
    EXPECT_TRUE(Near(sdl.Pixel(kCentreX, kCentreY), 0, 255, 0))
        << "the widget: " << Show(sdl.Pixel(kCentreX, kCentreY));
    // The widget reaches about 33 pixels from the centre, so (20, 20) shows the world alone.
    EXPECT_TRUE(Near(sdl.Pixel(20, 20), 76, 76, 76)) << "the world: " << Show(sdl.Pixel(20, 20));

    // The second filter sits on the UI camera's own object, so it runs once the widget is in the
    // frame. Shut completely, it must black out the green as well.
    auto& eye = World()
                    .FindObjectsOfType<Engine::UICamera>()
                    .front()
                    ->GetSceneObject()
                    .AddComponent<Engine::EyeFilter>();
    eye.size = 0;
    sdl.Step();
    EXPECT_TRUE(Near(sdl.Pixel(kCentreX, kCentreY), 0, 0, 0)) << "the UI camera's filter covers the UI";
    World().Destroy(eye);
    World().Destroy(grading);
    sdl.Step(2);
    EXPECT_TRUE(Near(sdl.Pixel(kCentreX, kCentreY), 0, 255, 0));
    EXPECT_TRUE(Near(sdl.Pixel(20, 20), 255, 0, 0)) << "the plain frame is back";
}

TEST_F(ImageEffectWindowTest, ACameraDrawsIntoItsTargetAndByHand) {
    ASSERT_TRUE(sdl.Ready());
    // Both squares are on layer 3, which the view's mask leaves out, so they can reach the window
    // only through the hand camera.
    Square("Left", -3, 0, 1, Color::Red(), 3);
    Square("Right", 3, 0, 1, Color::Blue(), 3).SetTag("Tagged");
    auto& hand = NewCamera("Hand", -5, 1 << 3);
    // Half the window each way keeps the same aspect, so once stretched over the frame the squares
    // land on the window positions probed below.
    hand.targetTexture = Engine::RenderTexture::GetTemporary(kWidth / 2, kHeight / 2);
    const int left = kCentreX - 3 * kUnit, right = kCentreX + 3 * kUnit;
    sdl.Step();
    EXPECT_TRUE(Near(sdl.Pixel(left, kCentreY), 0, 0, 0)) << "a camera with a target leaves the screen alone";

    // Disabled, the camera drops out of the regular drawing, and its target is filled by the call
    // in ShowTarget.
    hand.SetEnabled(false);
    auto& show = Filters().AddComponent<ShowTarget>();
    show.hand = &hand;
    sdl.Step();
    EXPECT_TRUE(Near(sdl.Pixel(left, kCentreY), 255, 0, 0)) << Show(sdl.Pixel(left, kCentreY));
    EXPECT_TRUE(Near(sdl.Pixel(right, kCentreY), 0, 0, 255));
    EXPECT_TRUE(Near(sdl.Pixel(kCentreX, kCentreY), 0, 0, 0)) << "the target starts clear";

    show.replacement = "Engine/Plain";
    show.tag = "Tagged";
    sdl.Step();
    // The previous step left red here, so black also shows that the target is cleared before it is
    // drawn again.
    EXPECT_TRUE(Near(sdl.Pixel(left, kCentreY), 0, 0, 0)) << "only the tagged renderer";
    EXPECT_TRUE(Near(sdl.Pixel(right, kCentreY), 0, 0, 255));
}

// A camera that fills its view covers what the cameras below it drew, then draws its own layer on top;
// one that clears only depth, or nothing, draws over them.
TEST_F(ImageEffectWindowTest, AFillingCameraCoversTheCamerasBelowItAndDrawsItsOwnLayerOnTop) {
    ASSERT_TRUE(sdl.Ready());
    Square("Red", 0, 0, 2, Color::Red());
    Square("Yellow", 4, 0, 1, Color::Yellow(), 1);
    // The filters camera now draws the yellow square, which the view's mask leaves out. Yellow
    // spans 3 to 5 units from the centre and red ends at 2, so the two probes do not disturb each
    // other.
    filters->SetCullingMask(1 << 1);
    filters->SetBackgroundColor({0, 0, 1, 1});
    struct Case {
        Engine::CameraClearFlags flags;
        int r, g, b;
    };
    // The centre tells whether the upper camera cleared colour: blue is its background, red is
    // what the view drew. Skybox expects the background colour too, as no sky is set up here.
    const Case cases[] = {
        {Engine::CameraClearFlags::Skybox, 0, 0, 255},
        {Engine::CameraClearFlags::SolidColor, 0, 0, 255},
        {Engine::CameraClearFlags::Depth, 255, 0, 0},
        {Engine::CameraClearFlags::Nothing, 255, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flags));
        filters->SetClearFlags(c.flags);
        sdl.Step();
        const SDL_Color below = sdl.Pixel(kCentreX, kCentreY);
        EXPECT_TRUE(Near(below, c.r, c.g, c.b)) << Show(below);
        // Yellow is expected whatever the flag, because the clear comes before the camera's own
        // layer.
        const SDL_Color own = sdl.Pixel(kCentreX + 4 * kUnit, kCentreY);
        EXPECT_TRUE(Near(own, 255, 255, 0)) << "its own layer on top: " << Show(own);
    }
}

}  // namespace
