// The camera's limits on a map, and the grading by weather and map.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "world/camera/CameraGrading.h"
#include "world/camera/CameraLimits.h"
#include "world/camera/CameraPath.h"

namespace {

using namespace Zeph;

// Checks calculations that need no running game: how far the camera may go for a map's range and
// depth, the curved path between two points, and the grading picked for a weather and map. Inputs
// go straight into the functions and the results are compared with values worked out by hand. The
// limits come from the width of the view at the map's depth, so their cases share one spread
// factor and differ in range and camera depth.
struct LimitCase {
    const char* name;
    Engine::Vector2 range;
    float cameraZ;
    float minX, maxX, minZ;
};

// A 60 degree view on a 16:9 screen spreads tan(30 degrees) * 16 / 9 across per unit of depth.
const float kSpread = std::tan(std::numbers::pi_v<float> / 6) * 16 / 9;
constexpr float kMapZ = 10;
constexpr float kMax = std::numeric_limits<float>::max();

class CameraLimitsTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(CameraLimitsTest, KeepTheViewOnTheMap) {
    const LimitCase& c = GetParam();
    const CameraLimits limits = CameraLimits::ForMap(c.range, 60, 16.0f / 9, kMapZ, c.cameraZ);
    EXPECT_FLOAT_EQ(limits.minX, c.minX);
    EXPECT_FLOAT_EQ(limits.maxX, c.maxX);
    EXPECT_FLOAT_EQ(limits.minZ, c.minZ);
}

// The spread is about 1.026 to each side. "Wide" sees 10.26 each way at depth 10, so x stays
// within about 9.74 of the middle, and half the range, 20, fills the view at a depth of 19.49, so
// minZ is about -9.49. That depth ignores where the camera stands, so "Near" has the same minZ.
// "Narrow" would get a minimum above its maximum, hence 5 for both. In "OpenEnds" the range's
// width overflows to infinity.
INSTANTIATE_TEST_SUITE_P(
    Maps, CameraLimitsTest,
    ::testing::Values(
        LimitCase{"Wide", {-20, 20}, 0, -20 + 10 * kSpread, 20 - 10 * kSpread, kMapZ - 20 / kSpread},
        // Nearer the map the view narrows, so the rig may go further out.
        LimitCase{"Near", {-20, 20}, 5, -20 + 5 * kSpread, 20 - 5 * kSpread, kMapZ - 20 / kSpread},
        // A map narrower than the view pins the rig to the map's middle.
        LimitCase{"Narrow", {2, 8}, 0, 5, 5, kMapZ - 3 / kSpread},
        // Without end portals the range is open: no nearest depth either.
        LimitCase{"OpenEnds", {-kMax, kMax}, 0, -kMax, kMax, -std::numeric_limits<float>::infinity()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraLimits, ClampXRaiseZAndLeaveY) {
    CameraLimits limits;
    limits.minX = -1;
    limits.maxX = 1;
    limits.minZ = -5;
    // Only a nearest z exists, so z is raised from -9 to -5 but has no upper limit.
    const Engine::Vector3 clamped = limits.Apply({3, 7, -9});
    EXPECT_EQ(clamped.x, 1);
    EXPECT_EQ(clamped.y, 7);
    EXPECT_EQ(clamped.z, -5);
    // Limits left at their defaults change nothing, even for huge coordinates.
    const Engine::Vector3 open = CameraLimits{}.Apply({3e30f, 7, -3e30f});
    EXPECT_EQ(open.x, 3e30f);
    EXPECT_EQ(open.z, -3e30f);
}

TEST(CameraPath, TurnsAboutTheOriginAndEndsOnTheTarget) {
    const Engine::Vector3 from{10, 0, 0};
    const Engine::Vector3 to{0, 0, 20};
    // Lengths 10 and 20 average to 15, and half of the right angle makes x and z equal, about
    // 10.61 each.
    const Engine::Vector3 half = SlerpPath(from, to, 0.5f);
    EXPECT_NEAR(half.Magnitude(), 15, 1e-4f) << "the length changes linearly";
    EXPECT_NEAR(half.x, half.z, 1e-4f) << "half the angle";
    // A share beyond 1 is held at 1, so the path does not run past its target.
    const Engine::Vector3 end = SlerpPath(from, to, 2);
    EXPECT_NEAR(end.z, 20, 1e-4f);
    EXPECT_NEAR(end.x, 0, 1e-4f);
    // The origin has no direction to turn from, so a quarter of the way is plainly 4 * 0.25 = 1.
    const Engine::Vector3 straight = SlerpPath({0, 0, 0}, {4, 0, 0}, 0.25f);
    EXPECT_NEAR(straight.x, 1, 1e-6f) << "from the origin the path is a line";
}

struct GradingCase {
    EMapWeather weather;
    EGameMap map;
    CameraGrading grading;
};

class CameraGradingTest : public ::testing::TestWithParam<GradingCase> {};

TEST_P(CameraGradingTest, ByWeatherAndMap) {
    const GradingCase& c = GetParam();
    EXPECT_EQ(CameraGrading::For(c.weather, c.map, false), c.grading);
    // The fourth value marks the tint; the table rows leave it out and so compare with its
    // default.
    EXPECT_EQ(CameraGrading::For(c.weather, c.map, true), (CameraGrading{0.9f, 1, 1, true}))
        << "the seductive tint overrides every weather";
}

// The same weather can grade differently by map, as the night rows show. A weather value outside
// the listed ones falls back to the neutral 1, 1, 1.
INSTANTIATE_TEST_SUITE_P(Weathers, CameraGradingTest,
                         ::testing::Values(GradingCase{EMapWeather::白天, EGameMap::家, {1, 1, 1.1f}},
                                           GradingCase{EMapWeather::傍晚, EGameMap::步行街, {1.1f, 1, 1.05f}},
                                           GradingCase{EMapWeather::傍晚, EGameMap::广播室, {1, 0.8f, 1.1f}},
                                           GradingCase{EMapWeather::傍晚, EGameMap::书店, {1, 1, 1.05f}},
                                           GradingCase{EMapWeather::夜晚, EGameMap::家, {1, 1, 1.05f}},
                                           GradingCase{EMapWeather::夜晚, EGameMap::书店, {1, 1, 1.1f}},
                                           GradingCase{EMapWeather::阴天, EGameMap::书店, {1.05f, 1, 1.1f}},
                                           GradingCase{
                                               static_cast<EMapWeather>(9), EGameMap::书店, {1, 1, 1}}));

}  // namespace
