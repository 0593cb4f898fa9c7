/*
 * Checks a parent and child transform pair in a headless engine: how local position, rotation and
 * scale combine into a world pose, and how the pose and sibling order respond to changes in the
 * hierarchy. The fixture makes both objects afresh for each test, so a test sets just the values
 * it needs. Vectors are compared with a tolerance because rotation leaves small rounding errors.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/scene/SceneObject.h"
#include "support/Quiet.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

struct TransformTest : ::testing::Test {
    Engine::HeadlessEngine engine{0.1f, EngineTest::Quiet()};
    Engine::World& world = engine.GetWorld();
    // Members initialise in order of declaration, so the engine, the world and this parent must
    // stay above the child.
    Engine::Transform& parent = world.CreateObject("parent").GetTransform();
    Engine::Transform& child = world.CreateObject("child", &parent).GetTransform();
};

TEST_F(TransformTest, WorldPoseComposesThroughTheParent) {
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({0, 0, 1});
    ExpectNear(child.Position(), {12, 0, 0});  // forward turned to +x, doubled
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.LossyScale(), {2, 2, 2});
    ExpectNear(parent.InverseTransformPoint(child.Position()), {0, 0, 1});
    // The offset (0, 5, 0) lies along the turn's axis, so just the scale of 2 divides it, giving
    // 2.5.
    child.SetPosition({10, 5, 0});
    ExpectNear(child.LocalPosition(), {0, 2.5f, 0});
}

TEST_F(TransformTest, ReparentingKeepsOrDropsTheWorldPose) {
    parent.SetLocalPosition({5, 0, 0});
    Engine::Transform& other = world.CreateObject("other").GetTransform();
    other.SetLocalPosition({0, 3, 0});
    child.SetLocalPosition({1, 0, 0});
    child.SetParent(&other);
    ExpectNear(child.Position(), {6, 0, 0});
    ExpectNear(child.LocalPosition(), {6, -3, 0});
    // With false the local (6, -3, 0) is kept, and the parent's 5 moves the world x to 11.
    child.SetParent(&parent, false);
    ExpectNear(child.LocalPosition(), {6, -3, 0});
    ExpectNear(child.Position(), {11, -3, 0});
    child.SetParent(nullptr);
    EXPECT_EQ(world.FindRootObject("child"), &child.GetSceneObject());
    ExpectNear(child.Position(), {11, -3, 0});
    // A parent cannot move under its own child.
    child.SetParent(&parent);
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
}

TEST_F(TransformTest, NegativeXScaleMirrors) {
    parent.SetLocalScale({-1, 1, 1});
    child.SetLocalPosition({2, 1, 0});
    ExpectNear(child.Position(), {-2, 1, 0});
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    Engine::Transform& second = world.CreateObject("second", &parent).GetTransform();
    EXPECT_EQ(second.SiblingIndex(), 1);
    second.SetAsFirstSibling();
    EXPECT_EQ(parent.GetChild(0), &second);
    EXPECT_EQ(child.SiblingIndex(), 1);
}

}  // namespace
