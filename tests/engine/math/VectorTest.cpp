/*
 * Checks the float and integer vectors: how much rounding equality forgives, which way the axes
 * and signed angles turn, and what the length helpers do with zero or very short input. The other
 * math tests compare vectors with the same operator, so its tolerance decides how strict they are.
 */
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(VectorTest, EqualityToleratesRoundingOnly) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
    // The limit lies between these two: a difference of 9e-6 counts as equal and 2e-5 does not.
    EXPECT_EQ(Vector2(0, 0), Vector2(0, 9e-6f));
    EXPECT_NE(Vector4(0, 0, 0, 0), Vector4(0, 0, 0, 2e-5f));
}

TEST(VectorTest, CrossFollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
}

TEST(VectorTest, AnglesAreDegreesAndSignedCounterclockwise) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3::Forward() * 5.0f), 90.0f);
    // A zero vector has no direction; the expected angle is 0 and not NaN.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Up(), Vector3::Down()), 180.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f);
}

TEST(VectorTest, LengthHelpers) {
    // Too short to give a reliable direction, so zero is expected and not a unit vector.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero());
    EXPECT_FLOAT_EQ(Vector3(3, 0, 4).Normalized().Magnitude(), 1.0f);
    // The length is 5, so both parts are divided by 5.
    EXPECT_EQ(Vector2::ClampMagnitude({3, 4}, 1.0f), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector2::ClampMagnitude({0.3f, 0.4f}, 1.0f), Vector2(0.3f, 0.4f));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3.0f), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3.0f), Vector3(1, 0, 0));
    // Keeps the part along y; the length 3 of the second vector has no effect.
    EXPECT_EQ(Vector3::Project({2, 5, 0}, {0, 3, 0}), Vector3(0, 5, 0));
    EXPECT_EQ(Vector3::Project({2, 5, 0}, Vector3::Zero()), Vector3::Zero());
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 2, 2}, 2.0f), Vector3(2, 2, 2));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {2, 2, 2}, 2.0f), Vector3(4, 4, 4));
}

TEST(VectorTest, ConversionsBetweenDimensions) {
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(Vector3(1, 2, 3).XY(), Vector2(1, 2));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1).XYZ(), Vector3(1, 2, 3));
    // 2.5 is a tie and goes to the even 2.
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -0.6f}), Vector2Int(2, -1));
    EXPECT_EQ(Vector3Int(1, 2, 3).ToVector3(), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace Engine
