// World sprites drawn through a camera by the windowed backend and read back: plain, mirrored, and in
// the looks their materials name by shader, each against the colours the look's rule predicts.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlFixture.h"
#include "engine/physics/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace {

using Engine::Material;

struct Rgb {
    int r, g, b;
};

struct LookCase {
    const char* what;
    std::function<std::shared_ptr<Material>(SdlTest::SdlRuntime&)> material;  // null: none
    bool flipX;
    Rgb left, right;  // the red and the blue half of the picture as drawn
};

std::shared_ptr<Material> Shader(const char* name) {
    return std::make_shared<Material>(name);
}

// A picture of a red and a blue half, one world unit square at 100 pixels a unit. The orthographic
// camera shows 5 units up from the centre in 540 pixels.
class SpriteLooksTest : public ::testing::Test {
protected:
    static constexpr float kPixelsPerUnit = 108;

    void SetUp() override {
        ASSERT_TRUE(sdl.Ready());
        auto& camera = sdl.runtime->GetWorld().CreateObject("Camera").AddComponent<Engine::Camera>();
        camera.GetTransform().SetLocalPosition({0, 0, -10});
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(5);
        picture = SdlTest::BandedPicture(sdl.folder, "halves", {{255, 0, 0, 255}, {0, 0, 255, 255}}, 50, 100);
    }
    Engine::SpriteRenderer& Sprite(const std::string& name, Engine::Vector3 at) {
        Engine::SceneObject& o = sdl.runtime->GetWorld().CreateObject(name);
        o.GetTransform().SetLocalPosition(at);
        auto& sprite = o.AddComponent<Engine::SpriteRenderer>();
        sprite.sprite = picture;
        return sprite;
    }
    // The drawn pixel a world point falls on.
    void ExpectAt(float x, float y, Rgb want, const std::string& what) const {
        const SDL_Color got =
            sdl.Pixel(static_cast<int>(960 + x * kPixelsPerUnit), static_cast<int>(540 + y * kPixelsPerUnit));
        EXPECT_TRUE(std::abs(got.r - want.r) <= 3 && std::abs(got.g - want.g) <= 3 &&
                    std::abs(got.b - want.b) <= 3)
            << what << ": got " << int(got.r) << "," << int(got.g) << "," << int(got.b) << " want " << want.r
            << "," << want.g << "," << want.b;
    }

    SdlTest::SdlRuntime sdl;
    std::shared_ptr<Engine::Texture> picture;
};

TEST_F(SpriteLooksTest, EachLookDrawsTheColoursItsRuleGives) {
    const std::vector<LookCase> cases = {
        {"plain", nullptr, false, {255, 0, 0}, {0, 0, 255}},
        {"plain by its shader",
         [](auto&) { return Shader("Sprites/Default"); },
         false,
         {255, 0, 0},
         {0, 0, 255}},
        {"mirrored", nullptr, true, {0, 0, 255}, {255, 0, 0}},
        // Brightness weights 0.299 and 0.114.
        {"grey", [](auto&) { return Shader("UI/Standard/Color"); }, false, {76, 76, 76}, {29, 29, 29}},
        {"grey tinted",
         [](auto&) {
             auto m = Shader("UI/Standard/Color");
             m->SetColor("_ColorX", {1, 0.5f, 0, 1});
             return m;
         },
         false,
         {76, 38, 0},
         {29, 15, 0}},
        {"lit by a picture",
         [](SdlTest::SdlRuntime& sdl) {
             auto m = Shader("Zeph/ImgMultiply");
             m->SetTexture("_ColorTex",
                           SdlTest::BandedPicture(sdl.folder, "light", {{128, 255, 64, 255}}, 4, 4));
             return m;
         },
         false,
         {128, 0, 0},
         {0, 0, 64}},
        {"lit without a picture",
         [](auto&) { return Shader("Zeph/ImgMultiply"); },
         false,
         {255, 0, 0},
         {0, 0, 255}},
        {"colour changed",
         [](auto&) {
             auto m = Shader("UI/Standard/ColorChange");
             m->SetFloat("_Sat", 0.5f);
             m->SetFloat("_Val", 0.5f);
             return m;
         },
         false,
         {128, 64, 64},
         {64, 64, 128}},
    };
    const float first = -7;
    for (size_t i = 0; i < cases.size(); ++i) {
        auto& sprite = Sprite(cases[i].what, {first + 2.0f * static_cast<float>(i), 0, 0});
        sprite.flipX = cases[i].flipX;
        if (cases[i].material) sprite.material = cases[i].material(sdl);
    }
    sdl.Step();
    for (size_t i = 0; i < cases.size(); ++i) {
        const float x = first + 2.0f * static_cast<float>(i);
        ExpectAt(x - 0.25f, 0, cases[i].left, std::string(cases[i].what) + ", left half");
        ExpectAt(x + 0.25f, 0, cases[i].right, std::string(cases[i].what) + ", right half");
        ExpectAt(x, 0.75f, {0, 0, 0}, std::string(cases[i].what) + ", above the sprite");
    }
}

// The higher sorting order is on top whatever the creation order; size follows pixelsPerUnit and the
// tint multiplies the picture.
TEST_F(SpriteLooksTest, SortingOrderSizeAndTintHoldForSprites) {
    auto& over = Sprite("Over", {0, 0, 0});
    over.sortingOrder = 2;
    over.color = {1, 1, 1, 1};
    auto& under = Sprite("Under", {0.5f, 0, 0});
    under.sortingOrder = 1;
    under.pixelsPerUnit = 50;  // two units wide
    under.color = {0.5f, 0.5f, 0.5f, 1};
    sdl.Step();
    ExpectAt(0.25f, 0, {0, 0, 255}, "the higher order over the lower");
    ExpectAt(1.25f, 0, {0, 0, 128}, "the larger, tinted sprite beside it");
    ExpectAt(-0.25f, 0.75f, {128, 0, 0}, "the larger sprite's red half");
}

// Two texels, red and blue, drawn two units wide: a point just left of the middle lies in the red texel,
// close enough to the blue one that smooth sampling blends them there.
TEST_F(SpriteLooksTest, APictureThatAsksForPointSamplingKeepsItsTexelsSharp) {
    const std::vector<SDL_Color> bands{{255, 0, 0, 255}, {0, 0, 255, 255}};
    auto& sharp = Sprite("Sharp", {-3, 0, 0});
    sharp.sprite = SdlTest::BandedPicture(sdl.folder, "sharp", bands, 1, 1, "Point");
    sharp.pixelsPerUnit = 1;
    auto& smooth = Sprite("Smooth", {3, 0, 0});
    smooth.sprite = SdlTest::BandedPicture(sdl.folder, "smooth", bands, 1, 1);
    smooth.pixelsPerUnit = 1;
    sdl.Step();
    ExpectAt(-3.2f, 0, {255, 0, 0}, "point sampling beside the texels' edge");
    ExpectAt(-2.8f, 0, {0, 0, 255}, "point sampling across the edge");
    const SDL_Color blended = sdl.Pixel(static_cast<int>(960 + 2.8f * kPixelsPerUnit), 540);
    EXPECT_TRUE(blended.r > 120 && blended.r < 230 && blended.b > 25 && blended.b < 135)
        << "smooth sampling beside the edge: " << int(blended.r) << "," << int(blended.g) << ","
        << int(blended.b);
}

}  // namespace
