// MathUtil's quaternion spline and ease curve.

#include <gtest/gtest.h>

#include "core/util/MathUtil.h"

namespace CoreTest {
namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Kestrel::MathUtil;

void ExpectQuat(const Quaternion& actual, const Quaternion& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
    EXPECT_NEAR(actual.w, expected.w, tolerance);
}

TEST(MathUtilQuaternionTest, LogAndExpUndoEachOther) {
    const Quaternion q = Quaternion::AngleAxis(70, Vector3{1, 2, 3});
    const Quaternion log = MathUtil::GetQuatLog(q);
    EXPECT_EQ(log.w, 0.0f);
    // The logarithm of a unit rotation by a is its axis times a / 2.
    EXPECT_NEAR(Vector3(log.x, log.y, log.z).Magnitude(), 35.0f * Engine::Mathf::kDeg2Rad, 1e-5f);
    ExpectQuat(MathUtil::GetQuatExp(log), q);
    ExpectQuat(MathUtil::GetQuatLog(Quaternion::Identity()), {0, 0, 0, 0});
    ExpectQuat(MathUtil::GetQuatExp({0, 0, 0, 0}), Quaternion::Identity());

    ExpectQuat(MathUtil::GetQuatConjugate({1, -2, 3, 4}), {-1, 2, -3, 4});
    EXPECT_FLOAT_EQ(MathUtil::GetQuatLength({1, 2, 2, 4}), 5.0f);
}

TEST(MathUtilQuaternionTest, SlerpOfAQuaternionWithItselfIsItForEveryT) {
    const Quaternion p = Quaternion::AngleAxis(40, Vector3{0, 1, 1});
    for (const float t : {0.0f, 0.3f, 1.0f, 1.7f, -0.5f}) ExpectQuat(MathUtil::Slerp(p, p, t), p);
}

TEST(MathUtilQuaternionTest, SlerpOnTheNearSideAgreesWithTheEngines) {
    const Quaternion p = Quaternion::AngleAxis(10, Vector3{1, 0, 0});
    const Quaternion q = Quaternion::AngleAxis(80, Vector3{0, 1, 0});
    for (const float t : {0.0f, 0.25f, 0.5f, 1.0f})
        ExpectQuat(MathUtil::Slerp(p, q, t), Quaternion::Slerp(p, q, t));
}

TEST(MathUtilQuaternionTest, SlerpNeitherFlipsToTheShortArcNorNormalises) {
    const Quaternion p = Quaternion::AngleAxis(30, Vector3{0, 0, 1});
    const Quaternion q = Quaternion::AngleAxis(60, Vector3{0, 0, 1});
    const Quaternion minusQ{-q.x, -q.y, -q.z, -q.w};
    // Toward -q the way runs over the long arc of 165 degrees, where the engine's runs 15 to q.
    const Quaternion half = MathUtil::Slerp(p, minusQ, 0.5f);
    const float halfArc = std::cos(82.5f * Engine::Mathf::kDeg2Rad);
    EXPECT_NEAR(Quaternion::Dot(half, p), halfArc, 1e-5f);
    EXPECT_NEAR(Quaternion::Dot(half, minusQ), halfArc, 1e-5f);
    ExpectQuat(MathUtil::Slerp(p, minusQ, 1.0f), minusQ);
    // Nearly opposite ends: the way leads to the quaternion perpendicular to p.
    const Quaternion minusP{-p.x, -p.y, -p.z, -p.w};
    ExpectQuat(MathUtil::Slerp(p, minusP, 1.0f), {-p.y, p.x, -p.w, p.z});
    ExpectQuat(MathUtil::Slerp(p, minusP, 0.0f), p);
    // Not normalised: scaled inputs stay scaled.
    EXPECT_NEAR(MathUtil::GetQuatLength(MathUtil::Slerp({0, 0, 0, 2}, {0, 0, 0, 2}, 0.5f)), 2.0f, 1e-6f);
}

TEST(MathUtilQuaternionTest, SquadPassesThroughItsEndsAndEvenStepsNeedNoBend) {
    const Vector3 axis{0, 0, 1};
    const Quaternion q0 = Quaternion::AngleAxis(0, axis), q1 = Quaternion::AngleAxis(30, axis),
                     q2 = Quaternion::AngleAxis(60, axis), q3 = Quaternion::AngleAxis(90, axis);
    // Evenly spaced turns about one axis: the control point of a key is the key itself.
    const Quaternion a1 = MathUtil::GetSquadIntermediate(q0, q1, q2);
    const Quaternion a2 = MathUtil::GetSquadIntermediate(q1, q2, q3);
    ExpectQuat(a1, q1);
    ExpectQuat(a2, q2);
    ExpectQuat(MathUtil::GetQuatSquad(0, q1, q2, a1, a2), q1);
    ExpectQuat(MathUtil::GetQuatSquad(1, q1, q2, a1, a2), q2);
    ExpectQuat(MathUtil::GetQuatSquad(0.5f, q1, q2, a1, a2), Quaternion::AngleAxis(45, axis));

    // Uneven steps bend the control point away from the key.
    const Quaternion bent =
        MathUtil::GetSquadIntermediate(q0, q1, Quaternion::AngleAxis(40, Vector3{1, 0, 0}));
    EXPECT_LT(std::fabs(Quaternion::Dot(bent, q1)), 0.9999f);
}

struct EaseKeys {
    float k1, k2;
};

class EaseTest : public ::testing::TestWithParam<EaseKeys> {};

TEST_P(EaseTest, RunsFromZeroToOneWithoutStepsOrTurns) {
    const auto [k1, k2] = GetParam();
    EXPECT_NEAR(MathUtil::Ease(0, k1, k2), 0.0f, 1e-6f);
    EXPECT_NEAR(MathUtil::Ease(1, k1, k2), 1.0f, 1e-6f);
    float previous = 0;
    for (int i = 1; i <= 200; ++i) {
        const float t = static_cast<float>(i) / 200.0f;
        const float s = MathUtil::Ease(t, k1, k2);
        EXPECT_GE(s, previous) << t;
        EXPECT_LT(s - previous, 0.02f) << t;
        previous = s;
    }
    // In the linear middle, equal steps of t give equal steps of the curve.
    if (k2 - k1 > 0.1f) {
        const float m = (k1 + k2) / 2;
        EXPECT_NEAR(MathUtil::Ease(m + 0.05f, k1, k2) - MathUtil::Ease(m, k1, k2),
                    MathUtil::Ease(m, k1, k2) - MathUtil::Ease(m - 0.05f, k1, k2), 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, EaseTest,
                         ::testing::Values(EaseKeys{0.25f, 0.75f}, EaseKeys{0.1f, 0.9f}, EaseKeys{0.5f, 0.5f},
                                           EaseKeys{0.3f, 0.4f}));

TEST(EaseTest, SymmetricKeysMeetInTheMiddle) {
    EXPECT_NEAR(MathUtil::Ease(0.5f, 0.25f, 0.75f), 0.5f, 1e-6f);
    // The ease-in ends at 2 k1 / pi of the unscaled curve.
    EXPECT_NEAR(MathUtil::Ease(0.25f, 0.25f, 0.75f), 0.25f * 0.63661975f / (0.5f + 0.5f * 0.63661975f),
                1e-6f);
}

}  // namespace
}  // namespace CoreTest
