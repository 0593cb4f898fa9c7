/*
 * Checks the 4x4 matrix mostly by what it does to points and directions. Placement matrices are
 * compared with the same scale, rotation and move done by quaternion and vector operators, and
 * projections with results worked out by hand. EXPECT_EQ on vectors goes through their operator==,
 * which tolerates small rounding errors.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

void ExpectIdentity(const Matrix4x4& m) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_NEAR(m(row, column), row == column ? 1.0f : 0.0f, 1e-5f) << row << "," << column;
        }
    }
}

TEST(Matrix4x4Test, TrsScalesThenRotatesThenMovesAndInverseUndoesIt) {
    Quaternion rotation = Quaternion::Euler(30, 45, 10);
    Vector3 position{1, -2, 5};
    // The negative z mirrors the shape, so the inverse is also tried with a negative determinant
    // (2 * 0.5 * -1 = -1).
    Vector3 scale{2, 0.5f, -1};
    Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
    Vector3 p{0.3f, 4, -2};
    EXPECT_EQ(m.MultiplyPoint3x4(p), rotation * Vector3::Scale(p, scale) + position);
    EXPECT_EQ(m.MultiplyPoint(p), m.MultiplyPoint3x4(p));
    EXPECT_EQ(m.MultiplyVector(p), rotation * Vector3::Scale(p, scale));
    EXPECT_EQ(m.Inverse().MultiplyPoint(m.MultiplyPoint(p)), p);
    ExpectIdentity(m * m.Inverse());
    ExpectIdentity(m.Inverse() * m);
}

TEST(Matrix4x4Test, SingularInverseIsZero) {
    // A y scale of 0 flattens space, which makes the determinant 0 and leaves nothing to invert.
    Matrix4x4 flat = Matrix4x4::TRS(Vector3::Zero(), Quaternion::Identity(), {1, 0, 1});
    for (float v : flat.Inverse().m) EXPECT_EQ(v, 0.0f);
}

TEST(Matrix4x4Test, TransposeSwapsRowsAndColumns) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Identity(), Vector3::One());
    Matrix4x4 t = m.Transpose();
    EXPECT_EQ(t(3, 0), 1.0f);
    EXPECT_EQ(t(0, 3), 0.0f);
    EXPECT_EQ(m.m[12], 1.0f);  // column-major: translation is the last column
}

TEST(Matrix4x4Test, PerspectiveDividesByDepth) {
    Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 100.0f);
    EXPECT_EQ(p.MultiplyPoint({0, 0, -1}), Vector3(0, 0, -1));
    EXPECT_EQ(p.MultiplyPoint({0, 0, -100}), Vector3(0, 0, 1));
    // At depth 4 the view is 8 high and 16 wide.
    EXPECT_EQ(p.MultiplyPoint({8, 2, -4}), Vector3(1, 0.5f, p.MultiplyPoint({0, 0, -4}).z));
    // w = 0 is left undivided instead of turning into infinities.
    Vector3 atEye = p.MultiplyPoint({1, 1, 0});
    EXPECT_TRUE(std::isfinite(atEye.x) && std::isfinite(atEye.z));
}

TEST(Matrix4x4Test, OrthoMapsTheBoxToTheUnitCube) {
    Matrix4x4 o = Matrix4x4::Ortho(-960, 960, -540, 540, 0.1f, 10.0f);
    EXPECT_EQ(o.MultiplyPoint({960, -540, -0.1f}), Vector3(1, -1, -1));
    // 270 of 540 gives 0.5, and z = -10 is the far plane, at 1.
    EXPECT_EQ(o.MultiplyPoint({0, 270, -10}), Vector3(0, 0.5f, 1));
}

TEST(Matrix4x4Test, LookAtIsThePoseFacingTheTarget) {
    Matrix4x4 m = Matrix4x4::LookAt({0, 5, -5}, Vector3::Zero(), Vector3::Up());
    EXPECT_EQ(m.MultiplyPoint(Vector3::Zero()), Vector3(0, 5, -5));
    EXPECT_EQ(m.MultiplyVector(Vector3::Forward()), Vector3(0, -1, 1).Normalized());
    // A level right axis shows that the pose has no roll.
    EXPECT_NEAR(m.MultiplyVector(Vector3::Right()).y, 0.0f, 1e-6f);
}

}  // namespace
}  // namespace Engine
