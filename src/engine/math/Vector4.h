/*
 * Treats four floats as one vector in which w counts like the other components, in arithmetic,
 * Dot, length and equality. Dot, Scale, Min and Max are computed here, while length, interpolation
 * and projection go through VectorAlgorithms, which needs the operators, Dot and the zero default
 * constructor. Nothing here divides by w, so perspective division is left to the caller.
 */
#pragma once
// Four floats: homogeneous points, shader parameters. Equality is approximate (see VectorAlgorithms).

#include "engine/math/Vector3.h"

namespace Engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // With the default w of 0 the value acts as a direction, which a matrix translation leaves
    // alone; pass 1 for a point.
    constexpr explicit Vector4(Vector3 v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), not (1, 2, 3).
    constexpr Vector3 XYZ() const { return {x, y, z}; }

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    friend constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }
    Vector4& operator+=(Vector4 o) { return *this = *this + o; }
    Vector4& operator-=(Vector4 o) { return *this = *this - o; }
    Vector4& operator*=(float s) { return *this = *this * s; }
    Vector4& operator/=(float s) { return *this = *this / s; }
    bool operator==(Vector4 o) const { return VectorAlgorithms::Equal(*this, o); }

    float Magnitude() const { return VectorAlgorithms::Magnitude(*this); }
    float SqrMagnitude() const { return VectorAlgorithms::SqrMagnitude(*this); }
    // Scales w along with the rest: (0, 0, 3, 4) has length 5 and becomes (0, 0, 0.6, 0.8).
    Vector4 Normalized() const { return VectorAlgorithms::Normalized(*this); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    // A difference in w adds to the distance: a point with w = 1 and a direction with w = 0 are 1
    // apart even when x, y and z agree.
    static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return VectorAlgorithms::Lerp(a, b, t); }
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return VectorAlgorithms::LerpUnclamped(a, b, t);
    }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        return VectorAlgorithms::MoveTowards(current, target, maxDistanceDelta);
    }
    static Vector4 Project(Vector4 v, Vector4 onto) { return VectorAlgorithms::Project(v, onto); }
};

}  // namespace Engine
