/*
 * Extends the two-component vector with a z axis: component-wise arithmetic, Dot and Cross are
 * computed in place, and the measuring and interpolating functions are forwarded to
 * VectorAlgorithms. The templates there rely on this struct's operators, Dot and zero default
 * constructor. Vector2 converts in through an explicit constructor and out through XY, which drops
 * z.
 */
#pragma once
// A 3D point or direction in the left-handed world: x right, y up, z forward. Equality is approximate
// (see VectorAlgorithms).

#include "engine/math/Vector2.h"

namespace Engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Explicit, so a Vector2 never turns into a Vector3 unnoticed; z is 0 unless given.
    constexpr explicit Vector3(Vector2 v, float z = 0.0f) : x(v.x), y(v.y), z(z) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    constexpr Vector2 XY() const { return {x, y}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    bool operator==(Vector3 o) const { return VectorAlgorithms::Equal(*this, o); }

    float Magnitude() const { return VectorAlgorithms::Magnitude(*this); }
    float SqrMagnitude() const { return VectorAlgorithms::SqrMagnitude(*this); }
    // Lengths of 1e-5 or less give the zero vector, so callers that need a direction must allow
    // for zero.
    Vector3 Normalized() const { return VectorAlgorithms::Normalized(*this); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Right x Up = Forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // Traced for Right and Up: x = 0 * 0 - 0 * 1 = 0, y = 0 * 0 - 1 * 0 = 0, z = 1 * 1 - 0 * 0
        // = 1, which is Forward. Swapping the arguments flips the sign, and parallel inputs give
        // zero.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Each component is chosen separately, so the result may equal neither input: (1, 5, 2) and
    // (3, 4, 9) give (1, 4, 2).
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // Clamps t to [0, 1]; LerpUnclamped lets it run past either end, so t = 2 lands as far beyond
    // b as a lies before it.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return VectorAlgorithms::Lerp(a, b, t); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return VectorAlgorithms::LerpUnclamped(a, b, t);
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        return VectorAlgorithms::MoveTowards(current, target, maxDistanceDelta);
    }
    // Unsigned: the order of the arguments does not matter, and a turn direction would need a
    // reference axis.
    static float Angle(Vector3 from, Vector3 to) { return VectorAlgorithms::Angle(from, to); }
    static Vector3 Project(Vector3 v, Vector3 onto) { return VectorAlgorithms::Project(v, onto); }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        return VectorAlgorithms::ClampMagnitude(v, maxLength);
    }
};

}  // namespace Engine
