// The role shadows: the sprite that takes the role's picture once it is given the role, and the
// projected shadow's camera, canvas and raw image, and their end with the effect.

#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/RawImage.h"
#include "support/Quiet.h"
#include "world/effects/RoleShadow.h"
#include "world/effects/RoleShadowEffect.h"

namespace {

// Covers two separate shadows, each on an engine of its own. RoleShadow sits on a sprite and, once
// Init has given it the role's renderer, puts the role's current picture into its material as
// _RoleTex on the steps that follow. RoleShadowEffect builds a chain as soon as it is added: a
// camera draws the role layer into a texture, and a raw image on a world-space canvas shows that
// texture. The pictures hold no pixels and are told apart by address or path.
std::shared_ptr<Engine::Texture> Picture(const char* path) {
    return std::make_shared<Engine::Texture>(path, std::vector<uint8_t>{}, 4, 4);
}

TEST(RoleShadowTest, TheShadowTakesTheRolesCurrentPictureOnceGivenTheRole) {
    Engine::HeadlessEngine engine{0.1f, EngineTest::Quiet()};
    auto& role = engine.GetWorld().CreateObject("Role").AddComponent<Engine::SpriteRenderer>();
    role.sprite = Picture("walk0.png");
    Engine::SceneObject& shadowObject = engine.GetWorld().CreateObject("Shadow");
    auto& sprite = shadowObject.AddComponent<Engine::SpriteRenderer>();
    sprite.material = std::make_shared<Engine::Material>("Zeph/RoleShadow");
    auto& shadow = shadowObject.AddComponent<Zeph::RoleShadow>();
    // A step without a role must pass quietly and leave the material untouched.
    engine.Step();
    EXPECT_FALSE(sprite.material->HasProperty("_RoleTex")) << "nothing before it is given the role";

    shadow.Init(&role, 7);
    EXPECT_EQ(sprite.sortingOrder, 7);
    // The very material of the renderer and not a copy, which is why the test can read _RoleTex
    // through the sprite. Both this and the sorting order are set by Init itself, before the next
    // step.
    EXPECT_EQ(shadow.shadowMat, sprite.material);
    engine.Step();
    EXPECT_EQ(sprite.material->GetTexture("_RoleTex"), role.sprite);
    // A second picture shows that the role is read again on a later step and not only at Init.
    role.sprite = Picture("walk1.png");
    engine.Step();
    EXPECT_EQ(sprite.material->GetTexture("_RoleTex"), role.sprite);
    role.sprite = nullptr;
    engine.Step();
    // Compared by path, since the role's own sprite is null by now and can no longer be compared
    // with.
    EXPECT_EQ(sprite.material->GetTexture("_RoleTex")->Path(), "walk1.png")
        << "kept while the role shows none";
}

TEST(RoleShadowTest, TheProjectedShadowDrawsTheRolesFromItsOwnCameraOntoACanvasAboveAll) {
    Engine::HeadlessEngine engine{0.1f, EngineTest::Quiet()};
    engine.GetWorld().GetPhysics().GetLayers().SetName(10, "Role");
    Engine::SceneObject& mainObject = engine.GetWorld().CreateObject("Main");
    mainObject.SetTag(Engine::Camera::kMainCameraTag);
    auto& main = mainObject.AddComponent<Engine::Camera>();
    main.SetFieldOfView(35);
    main.SetFarClipPlane(80);
    Engine::SceneObject& holder = engine.GetWorld().CreateObject("Shadows");
    // The checks follow without a step, so the layer name, the main camera's tag and its settings
    // must all be in place before this line. Layer 10 gives the mask 1 << 10 = 1024.
    auto& effect = holder.AddComponent<Zeph::RoleShadowEffect>();

    ASSERT_TRUE(effect.roleCam);
    const Engine::Camera& camera = *effect.roleCam;
    EXPECT_EQ(camera.GetSceneObject().Name(), "shadowCam");
    EXPECT_EQ(camera.GetTransform().Parent(), &holder.GetTransform());
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 35);
    EXPECT_FLOAT_EQ(camera.FarClipPlane(), 80);
    EXPECT_EQ(camera.CullingMask(), 1 << 10);
    EXPECT_FLOAT_EQ(camera.Depth(), -100);
    ASSERT_TRUE(effect.renderTexture);
    EXPECT_EQ(camera.targetTexture, effect.renderTexture);
    // Half of the camera's 1920 by 1080 pixels each way.
    EXPECT_EQ(effect.renderTexture->Width(), 960);
    EXPECT_EQ(effect.renderTexture->Height(), 540);

    ASSERT_TRUE(effect.shadowCanvas);
    const Engine::Transform& canvas = effect.shadowCanvas->GetTransform();
    EXPECT_EQ(canvas.GetSceneObject().Name(), "shadowCanvas");
    EXPECT_EQ(canvas.LocalPosition(), (Engine::Vector3{0, 5.4f, 0}));
    EXPECT_EQ(canvas.LocalScale(), (Engine::Vector3{0.02f, 0.02f, 0.02f}));
    EXPECT_EQ(effect.shadowCanvas->SortingOrder(), 999);
    EXPECT_EQ(effect.shadowCanvas->RenderMode(), Engine::CanvasRenderMode::WorldSpace);
    EXPECT_FLOAT_EQ(effect.shadowCanvas->PlaneDistance(), 1);

    const Engine::Transform* shadow = canvas.Find("shadow");
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->LocalPosition(), Engine::Vector3::Zero());
    EXPECT_EQ(shadow->LocalScale(), Engine::Vector3::One());
    const auto* image = shadow->GetSceneObject().GetComponent<Engine::RawImage>();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->RenderedTexture(), effect.renderTexture);
    EXPECT_EQ(image->GetColor(), (Engine::Color{0, 0, 0, 0.4f}));
    ASSERT_TRUE(image->material);
    EXPECT_EQ(image->material->Shader(), "Zeph/Wind/transshape");
    // At the canvas scale of 0.02 this covers 38.4 by 21.6 units.
    EXPECT_EQ(image->Size(), (Engine::Vector2{1920, 1080})) << "the camera's pixel size, not the texture's";

    // Gone with the effect; the texture is freed with their remains as the frame ends.
    const std::weak_ptr<Engine::RenderTexture> texture = effect.renderTexture;
    // Taken before the effect is destroyed, because its members cannot be read afterwards. A Ref
    // turns false once its target is gone, so it can be asked safely.
    const Engine::Ref<Engine::Canvas> canvasRef = effect.shadowCanvas;
    const Engine::Ref<Engine::Camera> cameraRef = effect.roleCam;
    // Destroys the component alone. Its object lives on, so the camera and canvas do not fall with
    // a parent and the effect has to remove them itself.
    engine.GetWorld().DestroyImmediate(effect);
    EXPECT_FALSE(canvasRef);
    EXPECT_FALSE(cameraRef);
    engine.Step();
    EXPECT_TRUE(texture.expired());
    EXPECT_TRUE(holder.ActiveSelf()) << "the object it sat on stays";
}

}  // namespace
