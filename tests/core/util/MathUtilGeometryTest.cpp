// MathUtil's vectors, screen flips, boxes and segment crossings.

#include <gtest/gtest.h>

#include "core/util/MathUtil.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/scene/SceneObject.h"
#include "support/Quiet.h"

namespace CoreTest {
namespace {

using Engine::Bounds;
using Engine::Vector2;
using Engine::Vector3;
using Kestrel::BoundOriginType;
using Kestrel::MathUtil;

// Checks how MathUtil's geometry calls behave at their edges: zero-length vectors, boxes whose
// faces touch, segments that are parallel or meet beyond their ends, and null transforms. Boxes
// are built from a centre and a full size but compared by centre and extents, which are half the
// size, so a size of 2 shows up as 1. Output arguments start with odd values such as 7 or 9, which
// shows whether a failing call overwrites them or leaves them alone. The tests share no state, and
// those that need a screen or a transform build their own engine first.
void ExpectBox(const Bounds& actual, Vector3 center, Vector3 extents) {
    EXPECT_EQ(actual.center, center) << actual.center.x << "," << actual.center.y << "," << actual.center.z;
    EXPECT_EQ(actual.extents, extents)
        << actual.extents.x << "," << actual.extents.y << "," << actual.extents.z;
}

TEST(MathUtilVectorTest, NormalizeSnapAndExtremes) {
    // Normalize works in place and returns the length the vector had before. A zero vector has no
    // direction, so it stays zero and the result is 0 instead of a division by zero.
    Vector3 zero;
    EXPECT_EQ(MathUtil::Normalize(zero), 0.0f);
    EXPECT_EQ(zero, Vector3::Zero());
    Vector3 v{3, 4, 0};
    EXPECT_EQ(MathUtil::Normalize(v), 5.0f);
    EXPECT_EQ(v, Vector3(0.6f, 0.8f, 0));

    // A component within a hair of 1 or -1 becomes exactly that and the other two become 0. In the
    // second row both y and z qualify and y wins, so the order of the checks matters. The third
    // row has no such component and must come back unchanged.
    const std::pair<Vector3, Vector3> snaps[] = {{{0.999995f, 0.001f, 0}, {1, 0, 0}},
                                                 {{0.2f, -0.999995f, 0.999995f}, {0, -1, 0}},
                                                 {{0.7f, 0.7f, 0}, {0.7f, 0.7f, 0}}};
    // The pair is bound by value, so Snap changes a copy and the table stays intact.
    for (auto [in, out] : snaps) {
        MathUtil::Snap(in);
        EXPECT_EQ(in, out);
    }

    EXPECT_EQ(MathUtil::MaxMumber({-1, 7, 3}), 7.0f);
    EXPECT_EQ(MathUtil::MinMumber({-1, 7, 3}), -1.0f);
    EXPECT_EQ(MathUtil::MagnitudeH({3, 100, 4}), 5.0f);
    EXPECT_EQ(MathUtil::SqrMagnitudeH({3, 100, 4}), 25.0f);
}

TEST(MathUtilVectorTest, BetweenPointIsNotClampedAndAPointStaysItself) {
    EXPECT_EQ(MathUtil::GetBetweenPoint({0, 0, 0}, {2, 4, 0}, 0.25f), Vector3(0.5f, 1, 0));
    EXPECT_EQ(MathUtil::GetBetweenPoint({0, 0, 0}, {2, 4, 0}, 1.5f), Vector3(3, 6, 0));
    // Points about a millionth apart count as one, so the first comes back even for a factor of
    // 100. Plain extrapolation would reach about 1.0001 in z.
    EXPECT_EQ(MathUtil::GetBetweenPoint({1, 1, 1}, {1, 1, 1.000001f}, 100), Vector3(1, 1, 1));
}

TEST(MathUtilVectorTest, ScreenFlipsUseTheCurrentScreenHeight) {
    // The flips take no engine argument, so an engine must exist and have its screen size set
    // before they are called. With a height of 600, y = 100 becomes 600 - 100 = 500, and a second
    // flip restores it.
    Engine::HeadlessEngine engine(0.1f, EngineTest::Quiet());
    engine.Platform().SetScreenSize({800, 600});
    EXPECT_EQ(MathUtil::GUIPosToScreen({10, 100}), Vector2(10, 500));
    EXPECT_EQ(MathUtil::ScreenPosToGUI(MathUtil::GUIPosToScreen({10, 100})), Vector2(10, 100));
    EXPECT_EQ(MathUtil::MousePosToGUIPos({10, 0, -3}), Vector3(10, 600, -3));
}

TEST(MathUtilBoundsTest, FacesTouchingIntersectOnlyInTheTwoArgumentForm) {
    const Bounds a({0, 0, 0}, {2, 2, 2});
    // The first box spans -1 to 1 in x and this one 1 to 3, so they share just the plane x = 1.
    const Bounds touching({2, 0, 0}, {2, 2, 2});
    Bounds common({9, 9, 9}, {1, 1, 1});
    EXPECT_TRUE(MathUtil::BoundIntersect(a, touching));
    EXPECT_FALSE(MathUtil::BoundIntersect(a, touching, common));
    // A failed intersection leaves the output box as it was.
    ExpectBox(common, {9, 9, 9}, {0.5f, 0.5f, 0.5f});

    // This box spans 0.5 to 2.5 in x and -0.5 to 1.5 in y. Cut with -1 to 1, that leaves 0.5 to 1
    // and -0.5 to 1, hence the centre (0.75, 0.25, 0) and the extents (0.25, 0.75, 1).
    const Bounds overlapping({1.5f, 0.5f, 0}, {2, 2, 2});
    EXPECT_TRUE(MathUtil::BoundIntersect(a, overlapping, common));
    ExpectBox(common, {0.75f, 0.25f, 0}, {0.25f, 0.75f, 1});

    // The inner box spans 0 to 1 in x and may touch the outer face. Moved by 0.1 it reaches 1.1
    // and sticks out. Points follow the same inclusive rule, so a corner counts as contained.
    EXPECT_TRUE(MathUtil::Bound0ContainsBound1(a, Bounds({0.5f, 0, 0}, {1, 2, 2})));
    EXPECT_FALSE(MathUtil::Bound0ContainsBound1(a, Bounds({0.6f, 0, 0}, {1, 2, 2})));
    EXPECT_TRUE(MathUtil::BoundContainsPoint(a, {1, -1, 1}));
    EXPECT_FALSE(MathUtil::BoundContainsPoint(a, {1, -1, 1.01f}));
}

// The origin type says which point of the box lies at zero. For the size (2, 4, 6), the bottom
// centre lifts the middle by half the height to y = 2, and the left bottom corner moves it by all
// the extents to (1, 2, 3).
struct OriginCase {
    BoundOriginType type;
    Vector3 center;
};

class DimensionToBoundTest : public ::testing::TestWithParam<OriginCase> {};

TEST_P(DimensionToBoundTest, ExtentsAreHalfTheSizeAroundTheOrigin) {
    ExpectBox(MathUtil::DimensionToBound({2, 4, 6}, GetParam().type), GetParam().center, {1, 2, 3});
}

INSTANTIATE_TEST_SUITE_P(Origins, DimensionToBoundTest,
                         ::testing::Values(OriginCase{BoundOriginType::BOT_CENTER, {0, 0, 0}},
                                           OriginCase{BoundOriginType::BOT_BOTTOM_CENTER, {0, 2, 0}},
                                           OriginCase{BoundOriginType::BOT_LEFT_BOTTOM, {1, 2, 3}}));

// IsAABBInvalide accepts this local type, so it is a template that needs no more of a box than an
// mExtents member.
struct FrameworkBox {
    Vector3 mExtents;
};

TEST(MathUtilBoundsTest, FlatBoxesAreInvalid) {
    EXPECT_FALSE(MathUtil::IsBoundsInvalide(Bounds({0, 0, 0}, {1, 1, 1})));
    // A size of -0.01 is rejected and 0.011 accepted, so a box must have some real thickness on
    // each axis.
    EXPECT_TRUE(MathUtil::IsBoundsInvalide(Bounds({0, 0, 0}, {1, -0.01f, 1})));
    EXPECT_FALSE(MathUtil::IsBoundsInvalide(Bounds({0, 0, 0}, {1, 0.011f, 1})));
    // The framework box reads its half sizes: 0.006 is a full size of 0.012.
    EXPECT_TRUE(MathUtil::IsAABBInvalide(FrameworkBox{{1, 1, 0.006f}}));
    EXPECT_FALSE(MathUtil::IsAABBInvalide(FrameworkBox{{1, 1, 0.011f}}));
}

TEST(MathUtilBoundsTest, TransformedBoxesHoldTheTurnedCorners) {
    const Bounds box({1, 0, 0}, {2, 4, 6});
    const Engine::Matrix4x4 tm =
        Engine::Matrix4x4::TRS({10, 0, 0}, Engine::Quaternion::Euler(0, 0, 90), {2, 1, 1});
    // The half sizes (1, 2, 3) scale to (2, 2, 3). The quarter turn about z then swaps x and y,
    // which are both 2 by now.
    ExpectBox(MathUtil::TransformBounds(tm, box), tm.MultiplyPoint3x4(box.center), {2, 2, 3});

    Engine::HeadlessEngine engine(0.1f, EngineTest::Quiet());
    Engine::Transform& t = engine.GetWorld().CreateObject("Frame").GetTransform();
    t.SetPosition({5, -1, 2});
    // A quarter turn about x swaps the y and z half sizes, so (1, 2, 3) becomes (1, 3, 2).
    t.SetRotation(Engine::Quaternion::Euler(90, 0, 0));
    const Bounds world = MathUtil::TransformBounds(&t, box);
    ExpectBox(world, t.TransformPoint(box.center), {1, 3, 2});
    // The way back is exact because a quarter turn keeps the box aligned with the axes. At a
    // slanted angle, each enclosing box would be larger than the one before.
    ExpectBox(MathUtil::InverseTransformBounds(&t, world), box.center, box.extents);
    // Without a transform the box passes through unchanged. The cast selects the overload for
    // transforms, since TransformBounds also accepts a matrix.
    ExpectBox(MathUtil::TransformBounds(static_cast<const Engine::Transform*>(nullptr), box), box.center,
              box.extents);
    ExpectBox(MathUtil::InverseTransformBounds(nullptr, box), box.center, box.extents);

    float distance = -1;
    // The box starts at x = 0, so a ray from -5 meets it after 5 units. It spans -2 to 2 in y, so
    // the ray at height 3 misses.
    EXPECT_TRUE(MathUtil::RaycastBound(Engine::Ray({-5, 0, 0}, {1, 0, 0}), box, distance));
    EXPECT_FLOAT_EQ(distance, 5);
    EXPECT_FALSE(MathUtil::RaycastBound(Engine::Ray({-5, 3, 0}, {1, 0, 0}), box));
}

struct CrossCase {
    // Becomes part of the gtest test name, so it must be unique within the suite and free of
    // spaces and punctuation.
    const char* name;
    Vector2 p0, p1, q0, q1;
    bool crosses;
    Vector2 at;
};

class CrossPointTest : public ::testing::TestWithParam<CrossCase> {};

TEST_P(CrossPointTest, CrossingOrZero) {
    const CrossCase& c = GetParam();
    // Unlike the box intersection, a failed CrossPoint does write its output: the 7s must turn
    // into zeros.
    Vector2 at{7, 7};
    EXPECT_EQ(MathUtil::CrossPoint(c.p0, c.p1, c.q0, c.q1, at), c.crosses);
    EXPECT_EQ(at, c.at) << at.x << "," << at.y;
}

// In "Slanted" the lines y = x / 2 and y = 5 - 2x meet at (2, 1). An end point still counts as a
// crossing, while x = 3 on a segment that stops at 2 does not.
INSTANTIATE_TEST_SUITE_P(
    Segments, CrossPointTest,
    ::testing::Values(CrossCase{"Perpendicular", {0, 0}, {2, 0}, {1, -1}, {1, 1}, true, {1, 0}},
                      CrossCase{"Parallel", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false, {}},
                      CrossCase{"SameSlope", {0, 0}, {2, 1}, {0, 1}, {2, 2}, false, {}},
                      CrossCase{"DiagonalsOfASquare", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
                      CrossCase{"Slanted", {0, 0}, {4, 2}, {1, 3}, {3, -1}, true, {2, 1}},
                      CrossCase{"TooShort", {0, 0}, {0.05f, 0.05f}, {0, 1}, {1, 0}, false, {}},
                      CrossCase{"BeyondTheEnd", {0, 0}, {2, 0}, {3, -1}, {3, 1}, false, {}},
                      CrossCase{"AtTheEnd", {0, 0}, {2, 0}, {2, -1}, {2, 1}, true, {2, 0}}),
    [](const auto& info) { return info.param.name; });

struct RectCase {
    const char* name;
    Vector2 src, dst;
    bool crosses;
    Vector2 at;
};

class NearestCrossPointTest : public ::testing::TestWithParam<RectCase> {};

// The rectangle runs from (0, 0) to (4, 2). A path through both sides crosses its border twice and
// the hit nearer to src wins: from x = -2 that is (0, 1), and in the opposite direction (4, 1). A
// path wholly inside touches no border, so it reports false and zeros.
TEST_P(NearestCrossPointTest, BorderCrossingNearestTheStart) {
    Vector2 at{7, 7};
    EXPECT_EQ(MathUtil::GetNearestCrossPoint(GetParam().src, GetParam().dst, {0, 0}, {4, 2}, at),
              GetParam().crosses);
    EXPECT_EQ(at, GetParam().at) << at.x << "," << at.y;
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, NearestCrossPointTest,
    ::testing::Values(RectCase{"LeavingThroughTheRight", {2, 1}, {6, 1}, true, {4, 1}},
                      RectCase{"WhollyInside", {1, 1}, {3, 1.5f}, false, {}},
                      RectCase{"WhollyAbove", {-1, 3}, {6, 5}, false, {}},
                      RectCase{"ThroughBothSidesFromTheLeft", {-2, 1}, {6, 1}, true, {0, 1}},
                      RectCase{"ThroughBothSidesFromTheRight", {6, 1}, {-2, 1}, true, {4, 1}},
                      RectCase{"EnteringFromBelow", {1, -3}, {1, 1}, true, {1, 0}}),
    [](const auto& info) { return info.param.name; });

TEST(UE2DIntersectSSTest, ParallelCrossingAndAxisAlignedSegments) {
    float px = 7, py = 7;
    // The arguments after px and py are the x and y of each end, first segment first. Both slopes
    // are 1 / 2, so the result is -1 and the outputs keep their 7s.
    EXPECT_EQ(MathUtil::UE_2DIntersectSS(px, py, 0, 0, 2, 1, 0, 1, 2, 2), -1);
    EXPECT_EQ(px, 7);
    EXPECT_EQ(py, 7);

    EXPECT_EQ(MathUtil::UE_2DIntersectSS(px, py, 0, 0, 4, 2, 1, 3, 3, -1), 1);
    EXPECT_FLOAT_EQ(px, 2);
    EXPECT_FLOAT_EQ(py, 1);

    // The lines meet inside both segments, but a horizontal one has no span in y.
    EXPECT_EQ(MathUtil::UE_2DIntersectSS(px, py, 0, 0, 2, 0, 1, -1, 2, 1), 0);
    EXPECT_FLOAT_EQ(px, 1.5f);
    EXPECT_FLOAT_EQ(py, 0);

    // Lines that meet beyond the segments.
    EXPECT_EQ(MathUtil::UE_2DIntersectSS(px, py, 0, 0, 1, 1, 3, 0, 4, -1), 0);
    EXPECT_FLOAT_EQ(px, 1.5f);
    EXPECT_FLOAT_EQ(py, 1.5f);
}

}  // namespace
}  // namespace CoreTest
