/*
 * Fixes the rotation conventions of the quaternion: the sense and order of Euler turns, the look
 * rotation, the shortest turn between directions, interpolation and inversion. Most tests rotate a
 * known axis and compare the resulting vector, which avoids depending on the quaternion's sign.
 * Two tests go down to the components, setting the direct formulas against slower constructions: a
 * product of three axis turns, and a rotation matrix converted by ReferenceLookRotation. Angles
 * are in degrees throughout.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace Engine {

// GoogleTest finds this by argument-dependent lookup, so it stands in the namespace of Vector3 and
// not in the unnamed one below, where that lookup would miss it and failures would not print the
// coordinates this way.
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

// The cases with two angles fix the order. For {90, 90, 0} the x turn leaves right alone and the y
// turn takes it to back; with y first, right would go to back and the x turn would then lift it to
// up. For {90, 0, 90} z takes right to up, then x takes up to forward.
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
    // The rotations are compared, not the angles, since different triples can mean the same turn:
    // 400 comes back within range as 40, and -10 as 350.
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(angles), q), 0.05f);
}

// At a pitch of 90 or -90 yaw and roll turn about the same line, so the angles read back may
// differ from those given although the rotation is the same.
INSTANTIATE_TEST_SUITE_P(Cases, EulerRoundTripTest,
                         ::testing::Values(Vector3{0, 0, 0}, Vector3{10, 20, 30}, Vector3{-10, -20, -30},
                                           Vector3{80, 200, 350}, Vector3{90, 30, 20}, Vector3{-90, 45, 10},
                                           Vector3{400, 0, 0}));

TEST(QuaternionTest, EulerAnglesOfSimpleTurns) {
    EXPECT_EQ(Quaternion::Euler(0, -90, 0).EulerAngles(), Vector3(0, 270, 0));
    EXPECT_EQ(Quaternion::Euler(30, 0, 0).EulerAngles(), Vector3(30, 0, 0));
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUp) {
    // The direction is deliberately not of unit length; the result must depend on where it points
    // alone.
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

// Euler angles multiplied out by hand against the product of the three turns they stand for.
TEST(QuaternionTest, EulerEqualsTheProductOfItsThreeTurns) {
    // Includes angles beyond a full turn, pitches at and next to straight up or down, and a tiny
    // angle where the sine is almost 0.
    const Vector3 table[] = {{0, 0, 0},       {30, 0, 0},        {0, 45, 0},    {0, 0, 60},
                             {20, 70, -40},   {-89, 359, 0},     {90, 180, 90}, {-70, 200, 0},
                             {60, -135, 10},  {400, -720, 1e4f}, {1e-4f, 0, 0}, {179, 181, 1},
                             {-180, 90, -90}, {12.5f, 333, 271}};
    for (const Vector3& e : table) {
        // The rightmost factor acts first, so this reads as z, then x, then y.
        const Quaternion expected = Quaternion::AngleAxis(e.y, Vector3::Up()) *
                                    Quaternion::AngleAxis(e.x, Vector3::Right()) *
                                    Quaternion::AngleAxis(e.z, Vector3::Forward());
        const Quaternion q = Quaternion::Euler(e);
        // The sign has to agree as well, since nothing here treats q and -q as equal. A pitch of
        // 400 gives cos 200 = -0.94 where 40 would give cos 20 = +0.94, so wrapping the angle on
        // one side alone would fail.
        EXPECT_NEAR(q.x, expected.x, 1e-6f) << e.x << " " << e.y << " " << e.z;
        EXPECT_NEAR(q.y, expected.y, 1e-6f) << e.x << " " << e.y << " " << e.z;
        EXPECT_NEAR(q.z, expected.z, 1e-6f) << e.x << " " << e.y << " " << e.z;
        EXPECT_NEAR(q.w, expected.w, 1e-6f) << e.x << " " << e.y << " " << e.z;
    }
}

// The textbook construction: the orthonormal basis, then the quaternion of that rotation matrix by the
// branch on its largest diagonal term, each component divided out and the result normalised.
Quaternion ReferenceLookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    // Needs an up that is neither zero nor parallel to forward; otherwise the cross product
    // vanishes and there is no right axis. The caller skips such pairs.
    const Vector3 r = Vector3::Cross(up, f).Normalized();
    // Already of unit length, because f and r are perpendicular unit vectors.
    const Vector3 u = Vector3::Cross(f, r);
    const float trace = r.x + u.y + f.z;
    // The axes r, u and f are the matrix columns, and the trace equals 4w² - 1, so s is 4w. A
    // positive trace means w is above one half, which keeps the divisor above 2. For no rotation
    // the trace is 3, s is 4 and w is 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        return Quaternion{(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s}.Normalized();
    }
    // With w small, dividing by it would magnify rounding errors, so the largest of x, y and z is
    // found first and the others are divided by four times that one. Here it is x.
    if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        return Quaternion{0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s}.Normalized();
    }
    // Looking back with up unchanged lands here: u.y is 1, r.x and f.z are -1, so s is 4 and the
    // result is (0, 1, 0, 0), a half turn about y.
    if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        return Quaternion{(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s}.Normalized();
    }
    // What remains is a largest z, as when looking forward with up pointing down: s is 4 and z is
    // 1.
    const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
    return Quaternion{(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s}.Normalized();
}

// Directions all round, with ups that roll the camera, so that every branch of the conversion is taken.
TEST(QuaternionTest, LookRotationMatchesTheTextbookConstruction) {
    const Vector3 directions[] = {{0, 0, 1},
                                  {0, 0, -1},
                                  {1, 0, 0},
                                  {-1, 0, 0},
                                  {1, 0, 1},
                                  {-3, -1, -2},
                                  {0.2f, -0.9f, 0.1f},
                                  {0, 0.99f, -0.1f},
                                  {5, 2, -0.01f},
                                  {-1e-3f, 1, 2},
                                  {0.4f, -0.3f, -0.85f},
                                  {1e-4f, -1e-4f, -1},
                                  {100, -70, 20}};
    const Vector3 ups[] = {Vector3::Up(), Vector3::Right(), Vector3::Down(), {1, 1, 0}, {0, -1, 1}};
    for (const Vector3& up : ups)
        for (const Vector3& d : directions) {
            // The cross product grows with the length of d, so the threshold is scaled by it;
            // otherwise {100, -70, 20} and a short direction would be judged differently.
            if (Vector3::Cross(up, d).Magnitude() < 1e-3f * d.Magnitude())
                continue;  // parallel: its own case
            const Quaternion expected = ReferenceLookRotation(d, up);
            Quaternion q = Quaternion::LookRotation(d, up);
            // q and -q are the same turn; compare on the reference's side.
            if (Quaternion::Dot(q, expected) < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
            EXPECT_NEAR(q.x, expected.x, 1e-5f)
                << d.x << " " << d.y << " " << d.z << " up " << up.x << up.y << up.z;
            EXPECT_NEAR(q.y, expected.y, 1e-5f)
                << d.x << " " << d.y << " " << d.z << " up " << up.x << up.y << up.z;
            EXPECT_NEAR(q.z, expected.z, 1e-5f)
                << d.x << " " << d.y << " " << d.z << " up " << up.x << up.y << up.z;
            EXPECT_NEAR(q.w, expected.w, 1e-5f)
                << d.x << " " << d.y << " " << d.z << " up " << up.x << up.y << up.z;
        }
}

// A camera's pitch and yaw give its orientation directly, without the look rotation of the direction
// they point in: the two are the same turn while the pitch stays short of straight up or down.
TEST(QuaternionTest, EulerWithoutRollIsTheLookRotationOfItsForward) {
    for (float pitch : {-88.9f, -70.0f, -30.0f, 0.0f, 1e-3f, 25.0f, 60.0f, 88.9f})
        for (float yaw : {0.0f, 45.0f, 90.0f, 179.9f, 180.0f, 200.0f, 270.0f, 359.0f, 360.0f, -135.0f}) {
            const Quaternion turn = Quaternion::Euler(pitch, yaw, 0.0f);
            const Quaternion look = Quaternion::LookRotation(turn * Vector3::Forward());
            // A dot product of 1 or -1 means the same rotation, hence the absolute value.
            EXPECT_NEAR(std::fabs(Quaternion::Dot(turn, look)), 1.0f, 1e-5f) << pitch << " " << yaw;
            // The dot product is the cosine of half the angle between the two, so an error of 1e-5
            // there still lets about half a degree through. Comparing the turned axes is far
            // stricter.
            for (const Vector3& axis : {Vector3::Forward(), Vector3::Up(), Vector3::Right()})
                EXPECT_LT(((turn * axis) - (look * axis)).Magnitude(), 1e-5f) << pitch << " " << yaw;
        }
}

TEST(QuaternionTest, FromToRotationHandlesOppositeDirections) {
    // The lengths 2 and 3 must not matter, just the directions.
    EXPECT_EQ(Quaternion::FromToRotation({0, 2, 0}, {3, 0, 0}) * Vector3::Up(), Vector3::Right());
    // Opposite directions have a zero cross product and so no unique axis to turn about. Any
    // perpendicular axis will do, which is why the test checks where the vector ends up and not
    // the quaternion.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back()) * Vector3::Forward(),
              Vector3::Back());
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Right(), Vector3::Left()) * Vector3::Right(),
              Vector3::Left());
}

TEST(QuaternionTest, InterpolationTakesTheShortWayAndLimitsSteps) {
    Quaternion a = Quaternion::Euler(0, 10, 0);
    Quaternion b = Quaternion::Euler(0, 350, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 20.0f, 1e-3f);
    // Halfway from yaw 10 to yaw 350 the short way is yaw 0, which faces forward; the long way
    // would face back.
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f) * Vector3::Forward(), Vector3::Forward());
    EXPECT_EQ(Quaternion::Lerp(a, b, 0.5f) * Vector3::Forward(), Vector3::Forward());
    // A fraction of 2 is held at 1, so the result stops at b.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 2.0f), b), 0.0f, 1e-3f);
    Quaternion step = Quaternion::RotateTowards(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 30.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), step), 30.0f, 1e-2f);
    // The angle alone would also fit a 30 degree turn about another axis; this fixes the axis and
    // its sense.
    EXPECT_NEAR(Quaternion::Angle(step, Quaternion::Euler(0, 30, 0)), 0.0f, 1e-2f);
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
    Quaternion q = Quaternion::Euler(20, 70, -40);
    Vector3 v{1, 2, 3};
    EXPECT_EQ(Quaternion::Inverse(q) * (q * v), v);
    EXPECT_EQ((q * Quaternion::Inverse(q)) * v, v);
    // A zero axis gives no direction to turn about and is expected to leave vectors as they are.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::Zero()) * v, v);
}

}  // namespace
}  // namespace Engine
