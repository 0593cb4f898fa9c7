// The screen effects drawn in a window and read back: an outline of another colour around an object of
// the layer "Additional", and a role darkened where a scenery shadow falls on it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlFixture.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/ColouredSquare.h"
#include "world/effects/OutlinePostEffect.h"
#include "world/effects/ShadowOnRolePostEffect.h"

namespace {

using Engine::Color;

constexpr int kWidth = 640, kHeight = 360;
constexpr int kAdditional = 8, kShadowOnRole = 9, kRole = 10;

class PostEffectsWindowTest : public ::testing::Test {
protected:
    PostEffectsWindowTest() {
        if (!sdl.Ready()) return;
        auto& layers = World().GetPhysics().GetLayers();
        layers.SetName(kAdditional, "Additional");
        layers.SetName(kShadowOnRole, "ShadowOnRole");
        layers.SetName(kRole, "Role");
    }
    Engine::World& World() { return sdl.runtime->GetWorld(); }
    // Perspective, as the hidden cameras copy only the clip planes and the field of view.
    Engine::Camera& View(int32_t mask) {
        Engine::SceneObject& o = World().CreateObject("View");
        o.SetTag(Engine::Camera::kMainCameraTag);
        o.GetTransform().SetLocalPosition({0, 0, -10});
        auto& camera = o.AddComponent<Engine::Camera>();
        camera.SetCullingMask(mask);
        return camera;
    }
    void Square(const std::string& name, float x, float half, Color colour, int layer) {
        EngineTest::AddColouredSquare(World(), name, {x, 0, 0}, half, colour, layer);
    }
    // The frame's pixel at a world point of the view's plane z = 0, moved by whole pixels.
    SDL_Color At(const Engine::Camera& view, float x, int dx = 0) const {
        const Engine::Vector3 p = view.WorldToScreenPoint({x, 0, 0});
        return sdl.Pixel(static_cast<int>(p.x) + dx, static_cast<int>(p.y));
    }
    static bool Near(SDL_Color got, int r, int g, int b, int slack = 6) {
        return std::abs(got.r - r) <= slack && std::abs(got.g - g) <= slack && std::abs(got.b - b) <= slack;
    }
    static std::string Show(SDL_Color c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }

    SdlTest::SdlRuntime sdl{{kWidth, kHeight}};
};

TEST_F(PostEffectsWindowTest, AnObjectOfTheLayerAdditionalGetsAnOutlineOfAnotherColour) {
    ASSERT_TRUE(sdl.Ready());
    Engine::Camera& view = View(1 << 0 | 1 << kAdditional);
    Square("Highlighted", 0, 1, Color{0, 0, 0.6f, 1}, kAdditional);
    Square("Plain", -3.5f, 1, Color{0, 0, 0.6f, 1}, 0);
    auto& outline = view.GetSceneObject().AddComponent<Zeph::OutlinePostEffect>();
    outline.shader = "Zeph/Outline";
    outline.outlineShader = "Zeph/Silhouette";
    sdl.Step(2);

    const SDL_Color inside = At(view, 0), ring = At(view, 1, 3), far = At(view, 2.5f);
    EXPECT_TRUE(Near(inside, 0, 0, 153)) << "the object as drawn: " << Show(inside);
    EXPECT_TRUE(Near(far, 0, 0, 0)) << "away from it, nothing: " << Show(far);
    EXPECT_GT(ring.r, 40) << "a light band just outside its edge: " << Show(ring);
    EXPECT_NEAR(ring.r, ring.g, 6) << Show(ring);
    const SDL_Color plainRing = At(view, -2.5f, 3);
    EXPECT_TRUE(Near(plainRing, 0, 0, 0)) << "an object of another layer has none: " << Show(plainRing);
}

TEST_F(PostEffectsWindowTest, ARoleUnderAScenerysShadowIsDarkenedWhereTheShadowFalls) {
    ASSERT_TRUE(sdl.Ready());
    Engine::Camera& view = View(1 << 0 | 1 << kRole);
    Square("Role", 0, 2, Color::Red(), kRole);
    // Covers the role's right half and the ground beside it; not drawn by the view itself.
    Square("Awning", 2, 2, Color::White(), kShadowOnRole);
    auto& effect = view.GetSceneObject().AddComponent<Zeph::ShadowOnRolePostEffect>();
    effect.shader = "Zeph/ShadowOnRole";
    effect.downSample = 0;
    sdl.Step(2);

    const SDL_Color lit = At(view, -1), shaded = At(view, 1), ground = At(view, 3);
    EXPECT_TRUE(Near(lit, 255, 0, 0)) << "out of the shadow: " << Show(lit);
    EXPECT_TRUE(Near(shaded, 128, 0, 0)) << "in it, darkened: " << Show(shaded);
    EXPECT_TRUE(Near(ground, 0, 0, 0)) << "the shadow falls on roles only: " << Show(ground);
}

}  // namespace
