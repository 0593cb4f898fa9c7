// The game's 2D helpers: palette and angles, area tests, flat meshes, Bezier curves and the bent path.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/startup/ZephConfig.h"
#include "core/util/ZephGraphic.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "support/Quiet.h"

namespace CoreTest {
namespace {

using Engine::Vector3;
using Zeph::EDirection;
using Zeph::ZephGraphic;

TEST(ZephGraphicTest, PaletteByIdModFive) {
    const Engine::Color blue{0, 0, 1, 1}, yellow{1, 0.92156863f, 0.015686275f, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    for (const int id : {0, 5, 10}) EXPECT_EQ(ZephGraphic::GetColor(id), blue) << id;
    EXPECT_EQ(ZephGraphic::GetColor(6), yellow);
    EXPECT_EQ(ZephGraphic::GetColor(2), Engine::Color(0, 1, 1, 1));
    // 13 leaves 3 when divided by 5, the one remainder not covered by the other checks.
    EXPECT_EQ(ZephGraphic::GetColor(13), Engine::Color(1, 0, 1, 1));
    EXPECT_EQ(ZephGraphic::GetColor(4), grey);
    // In C++ -1 % 5 is -1, not 4, so a negative id matches none of the remainders 0 to 3 and must
    // still end up grey.
    EXPECT_EQ(ZephGraphic::GetColor(-1), grey);
}

TEST(ZephGraphicTest, JoystickAndFacingAngles) {
    // The arguments are x then y, and the angle runs counterclockwise from +x: straight down is
    // -90, not 270.
    EXPECT_FLOAT_EQ(ZephGraphic::JoystickAxisAngle(0, 1), 90);
    EXPECT_FLOAT_EQ(ZephGraphic::JoystickAxisAngle(-1, 0), 180);
    EXPECT_FLOAT_EQ(ZephGraphic::JoystickAxisAngle(0, -1), -90);
    EXPECT_FLOAT_EQ(ZephGraphic::JoystickAxisAngle(1, 0), 0);

    // Indexed by the direction's number. Values 1 to 8 start at 90 and go up by 45, wrapping from
    // 315 to 0 at value 7; 0 and 9 lie outside the directions and give -1.
    const int expected[] = {-1, 90, 135, 180, 225, 270, 315, 0, 45, -1};
    for (int value = 0; value <= 9; ++value)
        EXPECT_EQ(ZephGraphic::GetCircleAngle(static_cast<EDirection>(value)), expected[value]) << value;
}

TEST(ZephGraphicTest, AnglesOfLinesOvalsAndVectors) {
    // Moves 2 units along 90 degrees, so y goes from 1 to 3, while the depth 5 is carried over.
    EXPECT_EQ(ZephGraphic::GetAnglePosOfDistance({1, 1, 5}, 90, 2), Vector3(1, 3, 5));
    // Only x and y count: the depth difference of 7 does not bend the 45 degrees.
    EXPECT_FLOAT_EQ(ZephGraphic::LineToStartXAngle({0, 0, 0}, {1, 1, 7}), 45);
    EXPECT_FLOAT_EQ(ZephGraphic::LineToStartXAngle({0, 0, 0}, {-1, 0, 0}), 180);
    // Points about a millionth apart count as one point. Without that tolerance this line would
    // point straight up and give 90.
    EXPECT_EQ(ZephGraphic::LineToStartXAngle({2, 2, 0}, {2, 2.000001f, 0}), 0);

    EXPECT_FLOAT_EQ(ZephGraphic::GetOvalLen(2, 0, 2), 2);
    // The last argument is the ratio of the long half-axis to the short one: at 90 degrees a
    // half-axis of 2 with ratio 2 leaves 2 / 2 = 1.
    EXPECT_FLOAT_EQ(ZephGraphic::GetOvalLen(2, 90, 2), 1);
    EXPECT_FLOAT_EQ(ZephGraphic::GetOvalAngle(0, 3), 0);
    EXPECT_FLOAT_EQ(ZephGraphic::GetOvalAngle(45, 1), 45);
    // With ratio 2, 45 degrees is pushed to about 63.43, the angle whose tangent is 2. Ratio 1 is
    // a circle and changes nothing.
    EXPECT_NEAR(ZephGraphic::GetOvalAngle(45, 2), 45 + std::atan(1.0f / 3.0f) * Engine::Mathf::kRad2Deg,
                1e-4f);

    EXPECT_FLOAT_EQ(ZephGraphic::GetVectorAngle({1, 0, 0}, {0, 1, 0}), 90);
    // A dot product a little beyond 1 is clamped, not a NaN.
    EXPECT_EQ(ZephGraphic::GetVectorAngle({1.0000001f, 0, 0}, {1.0000001f, 0, 0}), 0);
    // Despite its name this returns degrees, not a yes or no: how far the line to the target
    // strays from the given facing. A target on the very same point has no direction and yields
    // 90, whatever the facing.
    EXPECT_FLOAT_EQ(ZephGraphic::IsInAngle({3, 3, 0}, {3, 3, 0}, 30), 90);
    EXPECT_NEAR(ZephGraphic::IsInAngle({0, 0, 0}, {0, 5, 0}, 90), 0, 1e-3f);
    // The target lies at 180 degrees and the facing is 90, so the deviation is 90.
    EXPECT_NEAR(ZephGraphic::IsInAngle({0, 0, 0}, {-5, 0, 0}, 90), 90, 1e-3f);
}

// One target with the answers expected from four area tests. The flags are positional, in the
// order IsInFront, IsRectangleRange, IsInOval, IsInRange, so reordering them would silently change
// every row below.
struct AreaCase {
    const char* name;
    Vector3 target;
    bool front, rectangle, oval, range;
};

class ZephGraphicAreaTest : public ::testing::TestWithParam<AreaCase> {};

// From (1, 1) facing +x: in front; a rectangle 4 long and 1 to each side; an oval of half-axes 2 and 1;
// a 60 degree sector 3 long.
TEST_P(ZephGraphicAreaTest, AreasAroundAPointFacingRight) {
    Engine::HeadlessEngine engine(0.1f, EngineTest::Quiet());
    Engine::Transform& me = engine.GetWorld().CreateObject("Me").GetTransform();
    const Vector3 at{1, 1, 0};
    // The rectangle and the sector are measured from the transform, the other two tests from the
    // bare point. Both must name the same place for the rows to hold.
    me.SetPosition(at);
    const Vector3& target = GetParam().target;
    EXPECT_EQ(ZephGraphic::IsInFront(at, target, 0), GetParam().front);
    EXPECT_EQ(ZephGraphic::IsRectangleRange(me, target, 4, 1, 0), GetParam().rectangle);
    // The target comes first here and the centre second, the reverse of the other three calls.
    EXPECT_EQ(ZephGraphic::IsInOval(target, at, 2, 1), GetParam().oval);
    EXPECT_EQ(ZephGraphic::IsInRange(me, target, 3, 60, 0), GetParam().range);
}

// Each row is easiest to check as an offset from (1, 1). AheadBesideTheSector is (1, 0.9): 0.9 is
// within the rectangle's 1, but the oval sum 0.25 + 0.81 = 1.06 exceeds 1 and the angle of 42
// degrees exceeds the sector's half of 30. BesideTheRectangle is (2, 1.3), at 33 degrees. Across
// is (0, 0.5), exactly square to the facing, which does not count as in front.
INSTANTIATE_TEST_SUITE_P(
    Targets, ZephGraphicAreaTest,
    ::testing::Values(AreaCase{"Ahead", {2.5f, 1.2f, 0}, true, true, true, true},
                      AreaCase{"AheadBesideTheSector", {2, 1.9f, 0}, true, true, false, false},
                      AreaCase{"BesideTheRectangle", {3, 2.3f, 0}, true, false, false, false},
                      AreaCase{"BeyondTheRectangle", {5.5f, 1, 0}, true, false, false, false},
                      AreaCase{"Behind", {0.5f, 1, 0}, false, false, true, false},
                      AreaCase{"Across", {1, 1.5f, 0}, false, false, true, false}),
    [](const auto& info) { return info.param.name; });

// A plain test beside the parameterized ones of the same suite name; gtest lists those under the
// prefix Targets/, so the names do not clash.
TEST(ZephGraphicAreaTest, TheRectangleTurnsWithItsOffset) {
    Engine::HeadlessEngine engine(0.1f, EngineTest::Quiet());
    Engine::Transform& me = engine.GetWorld().CreateObject("Me").GetTransform();
    // Turned by 90 the rectangle runs up +y, so (0.5, 3) is 3 along and 0.5 aside. The mirrored
    // point below is 3 aside, beyond the allowed 1.
    EXPECT_TRUE(ZephGraphic::IsRectangleRange(me, {0.5f, 3, 0}, 4, 1, 90));
    EXPECT_FALSE(ZephGraphic::IsRectangleRange(me, {3, 0.5f, 0}, 4, 1, 90));
    // An offset of -90 aims the sector down. It reaches only 5 degrees to each side, and the
    // target sits on its middle line at distance 2 of 3.
    EXPECT_TRUE(ZephGraphic::IsInRange(me, {0, -2, 0}, 3, 10, -90));
}

class ZephGraphicMeshTest : public ::testing::Test {
protected:
    // The sort order is static and outlives the fixture, so TearDown puts 0 back for the tests
    // that follow. A value other than zero lets the test tell whether it enters the renderer's
    // order.
    void SetUp() override { Zeph::ZephConfig::mapSortOrder = 7; }
    void TearDown() override { Zeph::ZephConfig::mapSortOrder = 0; }

    Engine::HeadlessEngine engine{0.1f, EngineTest::Quiet()};
    // Must stay declared after the engine, because its initializer uses the engine's world and
    // members are built in declaration order.
    Engine::Transform& parent = engine.GetWorld().CreateObject("Map").GetTransform();
};

TEST_F(ZephGraphicMeshTest, AMeshObjectIsMadeOnceUnderItsParentAboveTheMap) {
    Engine::SceneObject& made = ZephGraphic::GetMeshGo(parent, "Range");
    EXPECT_EQ(made.GetTransform().Parent(), &parent);
    EXPECT_EQ(made.Name(), "Range");
    EXPECT_EQ(made.GetTransform().LocalPosition(), Vector3::Zero());
    ASSERT_NE(made.GetComponent<Engine::MeshFilter>(), nullptr);
    const auto* renderer = made.GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->material, nullptr);
    EXPECT_EQ(renderer->material->Shader(), Engine::Material::kDefaultUIShader);
    // The map's order 7 plus 50.
    EXPECT_EQ(renderer->sortingOrder, 57);
    // The lookup goes by name under the parent: a second call hands back the first object, and the
    // child count below shows that no twin was added.
    EXPECT_EQ(&ZephGraphic::GetMeshGo(parent, "Range"), &made);
    EXPECT_EQ(parent.ChildCount(), 1u);
}

TEST_F(ZephGraphicMeshTest, AFullSectorIsAFanOfAHundredSlicesAtAlphaPointFour) {
    Engine::SceneObject& oval = ZephGraphic::DrawMeshOval(parent, "Oval", {1, 2, 0}, 3, 1, {1, 0, 0, 1});
    const auto& mesh = *oval.GetComponent<Engine::MeshFilter>()->mesh;
    // One centre and 101 rim points. A hundred slices need one point more than there are slices,
    // and three indices each make 300.
    ASSERT_EQ(mesh.vertices.size(), 102u);
    ASSERT_EQ(mesh.triangles.size(), 300u);
    EXPECT_EQ(mesh.vertices[0], Vector3(1, 2, 0));
    // The full turn is centred on angle 0 and so starts at 180 degrees: x is 1 - 3 = -2. Rim point
    // 51 is fifty slices on, at angle 0, where x is 1 + 3 = 4.
    EXPECT_EQ(mesh.vertices[1], Vector3(-2, 2, 0));
    // The closing rim point is a copy of the first rather than a shared index, which lets an open
    // sector use the same layout.
    EXPECT_EQ(mesh.vertices[101], mesh.vertices[1]);
    EXPECT_EQ(mesh.vertices[51], Vector3(4, 2, 0));
    for (size_t i = 0; i < 100; ++i) {
        EXPECT_EQ(mesh.triangles[3 * i], 0);
        // Slice i joins the centre with rim points i + 1 and i + 2. The last slice, 99, uses 100
        // and 101, the highest valid index.
        EXPECT_EQ(mesh.triangles[3 * i + 1], static_cast<int32_t>(i + 1));
        EXPECT_EQ(mesh.triangles[3 * i + 2], static_cast<int32_t>(i + 2));
    }
    // The colour passed in has alpha 1; its red, green and blue are kept and the alpha is
    // replaced.
    EXPECT_EQ(oval.GetComponent<Engine::MeshRenderer>()->material->color, Engine::Color(1, 0, 0, 0.4f));

    // Drawing again under the name replaces the mesh of the same object.
    Engine::SceneObject& sector =
        ZephGraphic::DrawMeshSector(parent, "Oval", {0, 0, 0}, 1, 1, 90, 90, {0, 1, 0, 1});
    EXPECT_EQ(&sector, &oval);
    // Fetched again through the filter, because the reference taken earlier belongs to the mesh
    // that was drawn first.
    const auto& slice = *sector.GetComponent<Engine::MeshFilter>()->mesh;
    // A sector 90 wide centred on 90 runs from 45 to 135 degrees, which are the first and last rim
    // points checked here.
    EXPECT_EQ(slice.vertices[1],
              Vector3(std::cos(Engine::Mathf::kPi / 4), std::sin(Engine::Mathf::kPi / 4), 0));
    EXPECT_EQ(slice.vertices[101],
              Vector3(-std::cos(Engine::Mathf::kPi / 4), std::sin(Engine::Mathf::kPi / 4), 0));
}

TEST_F(ZephGraphicMeshTest, ARectangleReachesHalfItsWidthToEachSide) {
    Engine::SceneObject& rect =
        ZephGraphic::DrawMeshRectangle(parent, "Rect", {1, 0, 0}, 2, 1, 90, {0, 0, 1, 1});
    const auto& mesh = *rect.GetComponent<Engine::MeshFilter>()->mesh;
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // The width 1 is the whole width here, unlike in IsRectangleRange, where it reaches that far
    // to each side. Turned to 90 degrees, the length 2 runs up y, and x spans 1 - 0.5 to 1 + 0.5.
    EXPECT_EQ(mesh.vertices[0], Vector3(1.5f, 0, 0));
    EXPECT_EQ(mesh.vertices[1], Vector3(1.5f, 2, 0));
    EXPECT_EQ(mesh.vertices[2], Vector3(0.5f, 2, 0));
    EXPECT_EQ(mesh.vertices[3], Vector3(0.5f, 0, 0));
    // Two triangles sharing the diagonal from corner 0 to corner 2, so the corners must stay in
    // order around the outline.
    EXPECT_EQ(mesh.triangles, (std::vector<int32_t>{0, 1, 2, 0, 2, 3}));
}

TEST_F(ZephGraphicMeshTest, AnObjectWithoutMeshPartsFoundByNameIsLeftAlone) {
    Engine::SceneObject& plain = engine.GetWorld().CreateObject("Plain", &parent);
    // The object is found by its name and returned, but no filter is added to it. Callers may
    // therefore get an object that shows no mesh.
    EXPECT_EQ(&ZephGraphic::DrawMeshOval(parent, "Plain", {}, 1, 1, {1, 1, 1, 1}), &plain);
    EXPECT_EQ(plain.GetComponent<Engine::MeshFilter>(), nullptr);
}

TEST(ZephGraphicCurveTest, QuadraticPointsAndLists) {
    const Vector3 p0{0, 0, 0}, p1{1, 2, 0}, p2{2, 0, 0};
    // At one half the weights are 0.25, 0.5 and 0.25: x is 0.5 * 1 + 0.25 * 2 = 1 and y is 0.5 * 2
    // = 1.
    EXPECT_EQ(ZephGraphic::CalculateCubicBezierPoint(0.5f, p0, p1, p2), Vector3(1, 1, 0));
    // The list leaves out the start point: entry i sits at (i + 1) / count, so a count of 1 holds
    // only the end and a count of 4 begins at 0.25.
    EXPECT_EQ(ZephGraphic::GetBeizerList(p0, p1, p2, 1), std::vector<Vector3>{p2});
    const auto four = ZephGraphic::GetBeizerList(p0, p1, p2, 4);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[0], ZephGraphic::CalculateCubicBezierPoint(0.25f, p0, p1, p2));
    EXPECT_EQ(four[3], p2);
    EXPECT_TRUE(ZephGraphic::GetBeizerList(p0, p1, p2, 0).empty());

    // Three control points make the same quadratic curve.
    const Vector3 points[] = {p0, p1, p2};
    for (const float t : {0.0f, 0.3f, 0.5f, 1.0f})
        EXPECT_EQ(ZephGraphic::BezierInterpolation(t, points, 3),
                  ZephGraphic::CalculateCubicBezierPoint(t, p0, p1, p2));
    // The count is limited to the points there are, so 9 acts as 3. A count of 2 uses only p0 and
    // p1 and gives the middle of a straight line; 0 gives the zero vector.
    EXPECT_EQ(ZephGraphic::BezierInterpolation(0.5f, points, 9), Vector3(1, 1, 0));
    EXPECT_EQ(ZephGraphic::BezierInterpolation(0.5f, points, 2), Vector3(0.5f, 1, 0));
    EXPECT_EQ(ZephGraphic::BezierInterpolation(0.5f, points, 0), Vector3::Zero());

    const auto curve = ZephGraphic::DrawBezierCurves(points, 3, 0.25f);
    // Unlike GetBeizerList this curve includes its start: a step of 0.25 gives 0, 0.25, 0.5, 0.75
    // and 1.
    ASSERT_EQ(curve.size(), 5u);
    EXPECT_EQ(curve[2], Vector3(1, 1, 0));
    EXPECT_EQ(curve[4], p2);
    EXPECT_EQ(ZephGraphic::DrawBezierCurves(points, 1, 0.25f), std::vector<Vector3>{p0});
    // A step of zero would never advance to the end, so just the first point comes back, as with a
    // single control point.
    EXPECT_EQ(ZephGraphic::DrawBezierCurves(points, 3, 0.0f), std::vector<Vector3>{p0});
}

TEST(ZephGraphicCurveTest, CombinationNumbers) {
    EXPECT_EQ(ZephGraphic::CalcCombinationNumber(5, 2), 10u);
    EXPECT_EQ(ZephGraphic::CalcCombinationNumber(0, 0), 1u);
    EXPECT_EQ(ZephGraphic::CalcCombinationNumber(10, 5), 252u);
    // The result fits in 64 bits but 60! does not, so the number cannot be had by dividing full
    // factorials.
    EXPECT_EQ(ZephGraphic::CalcCombinationNumber(60, 30), 118264581564861424u);
    // Choosing more than there are, or a negative number, gives 0 instead of an error.
    EXPECT_EQ(ZephGraphic::CalcCombinationNumber(5, 6), 0u);
    EXPECT_EQ(ZephGraphic::CalcCombinationNumber(5, -1), 0u);
}

class BuildMoveMatrixTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(BuildMoveMatrixTest, APathOfShortStretchesFromStartToEnd) {
    // The generator is passed in, so a given seed repeats its path and a failing seed can be run
    // again alone.
    std::mt19937 random(GetParam());
    const Vector3 start{0, 0, 0}, end{10, 4, 2};
    const auto path = ZephGraphic::BuildMoveMatrix(start, end, random);
    // The number of points may vary by one around 200, so callers should not index by a fixed
    // length.
    ASSERT_GE(path.size(), 199u);
    EXPECT_LE(path.size(), 201u);
    EXPECT_EQ(path.front(), start);
    // The sampled path may stop slightly short of the end, while the control points below must hit
    // it exactly.
    EXPECT_LT(Vector3::Distance(path.back(), end), 0.1f);

    // Static state left behind by the latest BuildMoveMatrix call, as are the axes. It has to be
    // read before another path is built.
    const auto& points = ZephGraphic::m_PointList;
    ASSERT_GE(points.size(), 4u);
    EXPECT_EQ(points.front(), start);
    EXPECT_EQ(points.back(), end);
    // From start to end is sqrt(100 + 16 + 4), about 10.95, so neighbouring control points must be
    // less than about 3.29 apart.
    const float whole = Vector3::Distance(start, end);
    for (size_t i = 1; i < points.size(); ++i)
        EXPECT_LT(Vector3::Distance(points[i - 1], points[i]), 0.3f * whole);
    // The x and y axes must be square to the z axis, or the bends would also shift points along
    // it.
    EXPECT_NEAR(Vector3::Dot(ZephGraphic::m_AxisX, ZephGraphic::m_AxisZ), 0, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(ZephGraphic::m_AxisY, ZephGraphic::m_AxisZ), 0, 1e-5f);
    EXPECT_NEAR(ZephGraphic::m_AxisX.Magnitude(), 1, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BuildMoveMatrixTest, ::testing::Values(1u, 2u, 3u, 42u));

TEST(BuildMoveMatrixTest, FlatAndEmptyPathsStayFinite) {
    std::mt19937 random(5);
    // Ends of the same depth: the path bends within the plane across it.
    const auto flat = ZephGraphic::BuildMoveMatrix({0, 0, 3}, {8, 0, 3}, random);
    // An axis normalized from a zero-length vector would spread NaN into the points, so each
    // component is checked.
    for (const Vector3& p : flat) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_EQ(ZephGraphic::m_AxisY, Vector3::Forward());
    EXPECT_GE(ZephGraphic::m_PointList.size(), 4u);

    // One point: nothing to bend.
    const auto still = ZephGraphic::BuildMoveMatrix({1, 2, 3}, {1, 2, 3}, random);
    // With start and end equal, only these two control points remain, and every sampled point must
    // be that same place.
    EXPECT_EQ(ZephGraphic::m_PointList.size(), 2u);
    for (const Vector3& p : still) EXPECT_EQ(p, Vector3(1, 2, 3));
}

}  // namespace
}  // namespace CoreTest
