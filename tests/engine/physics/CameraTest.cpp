/*
 * Pins down how a camera maps between screen, viewport and world space, in orthographic and
 * perspective views, and which camera counts as the main one. The expected values are worked by
 * hand from a camera at (1, 2, -10) facing +z. A parameterised test then turns the camera and
 * checks that the mappings undo one another.
 */
#include "engine/math/Quaternion.h"
#include "engine/physics/Camera.h"
#include "engine/physics/PhysicsFixture.h"

namespace {

using Engine::Camera;
using Engine::Vector2;
using Engine::Vector3;

// Screen coordinates run to the thousands, where floats keep about four decimals.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

struct CameraTest : EngineTest::PhysicsFixture {
    // 1920 x 1080 by default: an aspect of 16 / 9.
    Camera& MakeCamera(const std::string& name, bool orthographic,
                       const std::string& tag = Camera::kMainCameraTag) {
        Engine::SceneObject& o = Place(name, {1, 2, -10});
        o.SetTag(tag);
        auto& camera = o.AddComponent<Camera>();
        camera.SetOrthographic(orthographic);
        return camera;
    }
};

TEST_F(CameraTest, AnOrthographicViewSpansItsSizeUpAndTheAspectAcross) {
    Camera& camera = MakeCamera("eye", true);
    // The top right corner lies 5 up and 5 * 16 / 9 across from the camera, so y is 2 + 5 = 7. The
    // third component is the depth: -10 + 10 = 0.
    ExpectNear(camera.ScreenToWorldPoint({1920, 1080, 10}), Vector3(1 + 5 * 16 / 9.0f, 7, 0));
    const Engine::Ray ray = camera.ScreenPointToRay({960, 540});
    EXPECT_EQ(ray.origin, Vector3(1, 2, -10 + camera.NearClipPlane()));
    EXPECT_EQ(ray.direction, Vector3::Forward());
}

TEST_F(CameraTest, APerspectiveViewWidensWithDistance) {
    Camera& camera = MakeCamera("eye", false);
    camera.SetFieldOfView(90);
    // At 90 degrees the half height equals the depth, so at depth 10 the top edge is y = 2 + 10 =
    // 12. World z 10 is depth 20, where y = 22 is the top edge and viewport y is 1.
    ExpectNear(camera.ScreenToWorldPoint({960, 1080, 10}), Vector3(1, 12, 0));
    ExpectNear(camera.WorldToViewportPoint({1, 22, 10}), Vector3(0.5f, 1, 20));
}

struct Projection {
    const char* name;
    bool orthographic;
};

struct CameraRoundTripTest : CameraTest, ::testing::WithParamInterface<Projection> {};

TEST_P(CameraRoundTripTest, ScreenPointsRayAndWorldPointsAgree) {
    Camera& camera = MakeCamera("eye", GetParam().orthographic);
    camera.GetTransform().SetRotation(Engine::Quaternion::Euler(10, 30, 5));
    for (const Vector3 screen : {Vector3(0, 0, 3), Vector3(1920, 1080, 50), Vector3(200, 900, 12.5f)}) {
        const Vector3 world = camera.ScreenToWorldPoint(screen);
        ExpectNear(camera.WorldToScreenPoint(world), screen);
        const Engine::Ray ray = camera.ScreenPointToRay(screen.XY());
        const Vector3 along = world - ray.origin;
        // The ray need not start at the camera's position, as the near plane origin above shows,
        // so only the direction is compared.
        ExpectNear(along.Normalized(), ray.direction);
    }
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraRoundTripTest,
                         ::testing::Values(Projection{"Orthographic", true},
                                           Projection{"Perspective", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
    MakeCamera("plain", true, "Untagged");
    Camera& first = MakeCamera("first", true);
    Camera& second = MakeCamera("second", true);
    EXPECT_EQ(Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    world.DestroyImmediate(second.GetSceneObject());
    // The first is still there but disabled, and the plain one is enabled but not tagged.
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
