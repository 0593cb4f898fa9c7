// The framework camera object: its rig, the clip flags of world points, the near plane's half sizes,
// adopting a scene's camera, and its smoothing and shake components.

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "world/camera/CamHubFixture.h"
#include "world/camera/CameraShakeComponent.h"
#include "world/camera/CameraSmoothComponent.h"

namespace CamTest {
namespace {

using Kestrel::KSCamera;

// Cam() asks the hub for its camera at each use, so a test changes and reads the same camera that
// hub->Tick moves. The hub must have made that camera before a test body runs.
class KSCameraTest : public CamHubFixture {
protected:
    KSCamera& Cam() { return *hub->GetCamera(); }
};

// The flags are bits and can combine, as in the last row. zVisible is a separate answer: in these
// rows it is false where the top or bottom bit is set and stays true for near, far or left alone.
struct ClipCase {
    Vector3 point;
    int32_t flags;
    bool zVisible;
};

class KSCameraClipTest : public KSCameraTest, public ::testing::WithParamInterface<ClipCase> {};

// The rig stands at the origin looking along +z with the lens it is made with: 50 degrees, near 0.1,
// far 5000.
TEST_P(KSCameraClipTest, ClipFlagsOfAWorldPoint) {
    // Comparing the whole value makes a surplus bit fail too. Ten units ahead, half the view is 10
    // * tan 25, about 4.66 units high, so 1000 lies well outside.
    EXPECT_EQ(Cam().ClipWorldPos(GetParam().point), GetParam().flags);
    EXPECT_EQ(Cam().IsPosVisible(GetParam().point), GetParam().flags == KSCamera::CLIP_NONE);
    EXPECT_EQ(Cam().IsPosZVisible(GetParam().point), GetParam().zVisible);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KSCameraClipTest,
    ::testing::Values(ClipCase{{0, 0, 10}, KSCamera::CLIP_NONE, true},
                      // Behind the camera: near, though its x and y read as inside.
                      ClipCase{{0, 0, -1}, KSCamera::CLIP_NEAR, true},
                      ClipCase{{0, 0, 6000}, KSCamera::CLIP_FAR, true},
                      ClipCase{{-1000, 0, 10}, KSCamera::CLIP_LEFT, true},
                      ClipCase{{0, 1000, 10}, KSCamera::CLIP_TOP, false},
                      ClipCase{{1000, -1000, 10}, KSCamera::CLIP_RIGHT | KSCamera::CLIP_BOTTOM, false}));

TEST_F(KSCameraTest, TheRigIsARootMainCameraWithTheDrawingCameraUnderIt) {
    Engine::SceneObject* root = Cam().CameraMain();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "MainCamera");
    ASSERT_NE(Cam().Camera(), nullptr);
    Engine::SceneObject& camera = Cam().Camera()->GetSceneObject();
    EXPECT_EQ(camera.Name(), "camera");
    EXPECT_EQ(camera.GetTransform().Parent(), &root->GetTransform());
    // The main camera is the child that draws, not the root, although the root carries the name.
    EXPECT_EQ(Engine::Camera::Main(), Cam().Camera());
    EXPECT_FLOAT_EQ(Cam().Fov(), 50);
    EXPECT_EQ(Cam().Camera()->ClearFlags(), Engine::CameraClearFlags::Skybox);
    EXPECT_EQ(Cam().Camera()->BackgroundColor(), Engine::Color::Clear());
}

TEST_F(KSCameraTest, TheNearPlaneHalfSizesComeFromTheMainCamerasLens) {
    Cam().SetFov(60);
    // The lens is set first because the half sizes are worked out from it: 0.1 * tan 30 = 0.0577
    // high, and 16/9 of that, 0.1026, wide.
    Cam().SetCollisionPara();
    EXPECT_NEAR(Cam().halfPlaneHeight, 0.0577, 1e-4);
    EXPECT_NEAR(Cam().halfPlaneWidth, 0.1026, 1e-4);
}

TEST_F(KSCameraTest, AnAdoptedSceneCameraSitsUnderTheRigRootWithoutOffset) {
    Engine::SceneObject& scene = engine->GetWorld().CreateObject("SceneCamera");
    scene.GetTransform().SetPosition({1, 2, 3});
    scene.GetTransform().SetEulerAngles({0, 90, 0});
    Engine::Camera& adopted = scene.AddComponent<Engine::Camera>();
    // A Ref reads false once its object is destroyed, so it can still be asked about the replaced
    // camera after the step.
    Engine::Ref<Engine::SceneObject> old = &Cam().Camera()->GetSceneObject();

    Cam().SetCamera(&adopted);
    engine->Step();

    EXPECT_FALSE(old);
    EXPECT_EQ(Cam().Camera(), &adopted);
    const Engine::Transform& root = Cam().CameraMain()->GetTransform();
    EXPECT_EQ(scene.GetTransform().Parent(), &root);
    // The scene camera's world pose moves to the root, which leaves the camera itself with no
    // local offset and the picture where it was.
    EXPECT_NEAR((root.Position() - Vector3{1, 2, 3}).Magnitude(), 0, 1e-5);
    EXPECT_NEAR(scene.GetTransform().LocalPosition().Magnitude(), 0, 1e-5);
    EXPECT_NEAR(root.EulerAngles().y, 90, 1e-3);
}

TEST_F(KSCameraTest, TheSmoothedCameraTrailsTheRigRootTenTimesAFramesTime) {
    Cam().createSmoothComponent();
    // A second call must find the first component instead of adding another, which would smooth
    // twice in a frame.
    Cam().createSmoothComponent();
    EXPECT_EQ(Cam().Components().size(), 1u);
    engine->Step();
    Cam().CameraMain()->GetTransform().SetPosition({6, 0, 0});
    Cam().Camera()->GetTransform().SetPosition({0, 0, 0});
    // The smoothing goes by the engine's frame time, not the 16 ms passed here: 6 * 10 / 60 = 1,
    // where 16 ms would give 0.96.
    hub->Tick(16);
    // One frame of 1/60 s closes a sixth of the gap.
    EXPECT_NEAR(Cam().Position().x, 1, 1e-4);
}

TEST_F(KSCameraTest, AShakeOnlySwitchesOneShakeComponent) {
    Cam().CameraShake(500, {1, 1, 0}, {0.5f, 0.5f, 0}, false, true);
    Cam().CameraShake(500, {1, 1, 0}, {0.5f, 0.5f, 0}, false, true);
    EXPECT_EQ(Cam().Components().size(), 1u);
    ASSERT_NE(Cam().ShakeComp(), nullptr);
    EXPECT_TRUE(Cam().ShakeComp()->Enable());
    Cam().CameraShake(0, {}, {}, false, false);
    EXPECT_FALSE(Cam().ShakeComp()->Enable());
    // Starting a shake on the component itself switches it back on after the call above switched
    // it off.
    Cam().ShakeComp()->BeginShake(Kestrel::CameraShakeParam(true));
    EXPECT_TRUE(Cam().ShakeComp()->Enable());
}

}  // namespace
}  // namespace CamTest
