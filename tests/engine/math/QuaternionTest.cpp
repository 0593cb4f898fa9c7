#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <ostream>

namespace Engine {

void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

namespace {

struct TurnCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

class EulerConventionTest : public ::testing::TestWithParam<TurnCase> {};

// Positive angles turn clockwise seen from the axis' positive end; z applies first, then x, then y.
TEST_P(EulerConventionTest, RotatesAxesAsTheWorldConventionSays) {
    const TurnCase& c = GetParam();
    EXPECT_EQ(Quaternion::Euler(c.euler) * c.input, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, EulerConventionTest,
                         ::testing::Values(TurnCase{{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
                                           TurnCase{{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
                                           TurnCase{{0, 0, 90}, Vector3::Right(), Vector3::Up()},
                                           TurnCase{{90, 90, 0}, Vector3::Right(), Vector3::Back()},
                                           TurnCase{{0, 90, 90}, Vector3::Right(), Vector3::Up()},
                                           TurnCase{{90, 0, 90}, Vector3::Right(), Vector3::Forward()}));

class EulerRoundTripTest : public ::testing::TestWithParam<Vector3> {};

TEST_P(EulerRoundTripTest, EulerAnglesGiveTheSameRotationInRange) {
    Quaternion q = Quaternion::Euler(GetParam());
    Vector3 angles = q.EulerAngles();
    for (float a : {angles.x, angles.y, angles.z}) {
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 360.0f);
    }
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(angles), q), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Cases, EulerRoundTripTest,
                         ::testing::Values(Vector3{0, 0, 0}, Vector3{10, 20, 30}, Vector3{-10, -20, -30},
                                           Vector3{80, 200, 350}, Vector3{90, 30, 20}, Vector3{-90, 45, 10},
                                           Vector3{400, 0, 0}));

TEST(QuaternionTest, EulerAnglesOfSimpleTurns) {
    EXPECT_EQ(Quaternion::Euler(0, -90, 0).EulerAngles(), Vector3(0, 270, 0));
    EXPECT_EQ(Quaternion::Euler(30, 0, 0).EulerAngles(), Vector3(30, 0, 0));
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUp) {
    Quaternion q = Quaternion::LookRotation({1, 0, 1});
    EXPECT_EQ(q * Vector3::Forward(), Vector3(1, 0, 1).Normalized());
    EXPECT_EQ(q * Vector3::Up(), Vector3::Up());
    // Rolled: forward unchanged, up toward the right.
    Quaternion rolled = Quaternion::LookRotation(Vector3::Forward(), Vector3::Right());
    EXPECT_EQ(rolled * Vector3::Up(), Vector3::Right());
    // Forward parallel to up still faces forward; zero forward is no rotation.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()) * Vector3::Forward(), Vector3::Forward());
}

TEST(QuaternionTest, FromToRotationHandlesOppositeDirections) {
    EXPECT_EQ(Quaternion::FromToRotation({0, 2, 0}, {3, 0, 0}) * Vector3::Up(), Vector3::Right());
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back()) * Vector3::Forward(),
              Vector3::Back());
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Right(), Vector3::Left()) * Vector3::Right(),
              Vector3::Left());
}

TEST(QuaternionTest, InterpolationTakesTheShortWayAndLimitsSteps) {
    Quaternion a = Quaternion::Euler(0, 10, 0);
    Quaternion b = Quaternion::Euler(0, 350, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 20.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f) * Vector3::Forward(), Vector3::Forward());
    EXPECT_EQ(Quaternion::Lerp(a, b, 0.5f) * Vector3::Forward(), Vector3::Forward());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 2.0f), b), 0.0f, 1e-3f);
    Quaternion step = Quaternion::RotateTowards(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 30.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), step), 30.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(step, Quaternion::Euler(0, 30, 0)), 0.0f, 1e-2f);
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
    Quaternion q = Quaternion::Euler(20, 70, -40);
    Vector3 v{1, 2, 3};
    EXPECT_EQ(Quaternion::Inverse(q) * (q * v), v);
    EXPECT_EQ((q * Quaternion::Inverse(q)) * v, v);
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::Zero()) * v, v);
}

}  // namespace
}  // namespace Engine
