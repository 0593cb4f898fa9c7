/*
 * Pins down the scalar math helpers at their edge values: ties, out-of-range input, NaN, wrapped
 * angles and empty ranges. Two parameterised suites feed a table of inputs and expected results
 * through one assertion each, for integer rounding and for the signed turn between two angles. The
 * other tests call the helpers directly with literal values. The damping test alone carries
 * results from one call into the next, so there the order of calls matters.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace Engine {
namespace {

struct RoundCase {
    float value;
    int expected;
};

class RoundToIntTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToIntTest, RoundsHalvesToEvenAndSaturates) {
    EXPECT_EQ(Mathf::RoundToInt(GetParam().value), GetParam().expected) << GetParam().value;
}

// 2.4999 and 2.5001 sit on either side of a tie, showing that just the exact halves go to the even
// neighbour. 1e10 does not fit an int and NaN has no integer value, so a plain cast of them would
// be undefined behaviour; the limits and 0 are expected instead.
INSTANTIATE_TEST_SUITE_P(Cases, RoundToIntTest,
                         ::testing::Values(RoundCase{0.5f, 0}, RoundCase{1.5f, 2}, RoundCase{2.5f, 2},
                                           RoundCase{-0.5f, 0}, RoundCase{-1.5f, -2}, RoundCase{-2.5f, -2},
                                           RoundCase{2.4999f, 2}, RoundCase{2.5001f, 3}, RoundCase{-2.6f, -3},
                                           RoundCase{1e10f, INT_MAX}, RoundCase{-1e10f, INT_MIN},
                                           RoundCase{NAN, 0}));

TEST(MathfTest, FloorCeilAndRoundKeepTheirOwnDirections) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1e10f), INT_MAX);
    EXPECT_EQ(Mathf::Round(3.5f), 4.0f);
    EXPECT_EQ(Mathf::Round(4.5f), 4.0f);
}

struct AngleCase {
    float current;
    float target;
    float delta;
};

class DeltaAngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(DeltaAngleTest, TakesTheShortestTurn) {
    EXPECT_NEAR(Mathf::DeltaAngle(GetParam().current, GetParam().target), GetParam().delta, 1e-4f);
}

// A half turn is expected as +180 in both directions, so 180 to 0 gives 180 and not -180. From 0
// to -181 the shorter way is -181 + 360 = 179.
INSTANTIATE_TEST_SUITE_P(Cases, DeltaAngleTest,
                         ::testing::Values(AngleCase{10, 350, -20}, AngleCase{350, 10, 20},
                                           AngleCase{0, 180, 180}, AngleCase{180, 0, 180},
                                           AngleCase{0, 540, 180}, AngleCase{720, 1, 1},
                                           AngleCase{-90, 90, 180}, AngleCase{0, -181, 179}));

TEST(MathfTest, AngleHelpersWrapThroughZero) {
    // The result is not wrapped: the turn is +20, so halfway is 350 + 10 = 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    // The step of 50 exceeds the remaining 20, so the target comes back as it was given, 10 and
    // not 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f, 1e-4f);
}

TEST(MathfTest, RepeatStaysBelowItsLength) {
    // A tiny negative value once rounded up to exactly the length.
    float r = Mathf::Repeat(-1e-8f, 360.0f);
    EXPECT_GE(r, 0.0f);
    EXPECT_LT(r, 360.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-30.0f, 360.0f), 330.0f);
    // 3 runs up to the length 2 and then back by the remaining 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
}

TEST(MathfTest, SmallHelpers) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    // A range of zero width would divide by zero; 0 is expected instead.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 15.0f), 1.0f);
    EXPECT_EQ(Mathf::Min({3, -2, 7}), -2);
    EXPECT_EQ(Mathf::Max({1.5f, 4.0f}), 4.0f);
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 5.0f), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -1.0f, 0.25f), -0.25f);
}

TEST(MathfTest, PowersOfTwo) {
    EXPECT_EQ(Mathf::NextPowerOfTwo(0), 1);
    EXPECT_EQ(Mathf::NextPowerOfTwo(64), 64);
    EXPECT_EQ(Mathf::NextPowerOfTwo(65), 128);
    EXPECT_EQ(Mathf::NextPowerOfTwo(1 << 30), 1 << 30);
    // The next power would be 2^31, which an int cannot hold, so the answer is 0.
    EXPECT_EQ(Mathf::NextPowerOfTwo((1 << 30) + 1), 0);
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(-8));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(12));
}

TEST(MathfTest, SmoothDampArrivesWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        // The same velocity variable goes into each call, so the motion continues from frame to
        // frame; it has to be reset before the second run below.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 0.01f);
    // A speed limit holds back the first step.
    velocity = 0.0f;
    float limited = 0.0f;
    for (int frame = 0; frame < 60; ++frame)
        limited = Mathf::SmoothDamp(limited, 10.0f, velocity, 0.3f, 1.0f / 60.0f, 2.0f);
    // Sixty frames make one second, so a limit of 2 units a second allows 2 units of travel, plus
    // rounding.
    EXPECT_LE(limited, 2.0f + 1e-3f);
}

}  // namespace
}  // namespace Engine
