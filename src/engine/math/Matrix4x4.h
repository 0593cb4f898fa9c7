#pragma once
// A 4x4 float matrix stored column by column, acting on column vectors (M * v). Projections map the view
// volume to x, y, z in [-1, 1], with the camera looking down its negative z axis.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

#include <array>

namespace Engine {

struct Matrix4x4 {
    // m[column * 4 + row].
    std::array<float, 16> m{};

    static Matrix4x4 Identity();
    // Scale first, then rotate, then translate.
    static Matrix4x4 TRS(Vector3 position, const Quaternion& rotation, Vector3 scale);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    // The pose of an object at `from` facing `to`; its inverse is a view matrix.
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    float& operator()(int row, int column) { return m[column * 4 + row]; }
    float operator()(int row, int column) const { return m[column * 4 + row]; }

    // All zeros for a singular matrix.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    // Divides by the resulting w; a point that lands on w = 0 is returned undivided.
    Vector3 MultiplyPoint(Vector3 p) const;
    // For affine matrices: ignores the bottom row.
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Ignores translation.
    Vector3 MultiplyVector(Vector3 v) const;
};

}  // namespace Engine
