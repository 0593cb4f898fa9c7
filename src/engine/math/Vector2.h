/*
 * Holds two floats and does component-wise arithmetic on them directly, while lengths, angles,
 * interpolation and projection are forwarded to the templates in VectorAlgorithms. Those templates
 * call back into the struct through its operators, its zeroing default constructor and its static
 * Dot, so changing one of these changes the forwarded results too. The operations take and return
 * values, and just the compound assignments alter the object.
 */
#pragma once
// A 2D point or direction; y is up. Equality is approximate (see VectorAlgorithms).

#include "engine/math/VectorAlgorithms.h"

namespace Engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // A zero divisor is not caught here; with IEEE floats it yields infinities or NaN.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    Vector2& operator/=(float s) { return *this = *this / s; }
    // Two points match when less than 1e-5 apart, so equality is not transitive: x values 0,
    // 0.8e-5 and 1.6e-5 match their neighbours, but the ends differ.
    bool operator==(Vector2 o) const { return VectorAlgorithms::Equal(*this, o); }

    float Magnitude() const { return VectorAlgorithms::Magnitude(*this); }
    float SqrMagnitude() const { return VectorAlgorithms::SqrMagnitude(*this); }
    Vector2 Normalized() const { return VectorAlgorithms::Normalized(*this); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return VectorAlgorithms::Lerp(a, b, t); }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return VectorAlgorithms::LerpUnclamped(a, b, t);
    }
    // Stops exactly on the target instead of overshooting. From (0, 0) towards (3, 4) with 2.5,
    // the distance is 5 and the result (1.5, 2).
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        return VectorAlgorithms::MoveTowards(current, target, maxDistanceDelta);
    }
    static float Angle(Vector2 from, Vector2 to) { return VectorAlgorithms::Angle(from, to); }
    // Positive when turning counterclockwise from `from` to `to`.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The 2D cross product supplies the turn direction: Right to Up gives 1 * 1 - 0 * 0 = 1,
        // so +90.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    // `onto` need not be unit length: (3, 4) onto (2, 0) scales it by 6 / 4 and gives (3, 0).
    static Vector2 Project(Vector2 v, Vector2 onto) { return VectorAlgorithms::Project(v, onto); }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        return VectorAlgorithms::ClampMagnitude(v, maxLength);
    }
};

}  // namespace Engine
