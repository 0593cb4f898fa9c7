#pragma once
// What the float vectors compute the same way whatever their dimension. V provides the arithmetic
// operators, a default constructor giving zero, and a static Dot.

#include "engine/math/Mathf.h"

namespace Engine::VectorAlgorithms {

// Vectors closer than this compare equal.
inline constexpr float kEqualityTolerance = 1e-5f;
// Shorter vectors have no usable direction.
inline constexpr float kNormalizeThreshold = 1e-5f;

template <class V>
float SqrMagnitude(const V& v) {
    return V::Dot(v, v);
}
template <class V>
float Magnitude(const V& v) {
    return Mathf::Sqrt(V::Dot(v, v));
}
template <class V>
bool Equal(const V& a, const V& b) {
    return SqrMagnitude(a - b) < kEqualityTolerance * kEqualityTolerance;
}
// Zero for vectors too short to have a direction.
template <class V>
V Normalized(const V& v) {
    float m = Magnitude(v);
    return m > kNormalizeThreshold ? v / m : V{};
}
template <class V>
V LerpUnclamped(const V& a, const V& b, float t) {
    return a + (b - a) * t;
}
template <class V>
V Lerp(const V& a, const V& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
template <class V>
V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
    V toTarget = target - current;
    float sqrDistance = SqrMagnitude(toTarget);
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
}
// Degrees in [0, 180]; 0 when either vector is zero.
template <class V>
float Angle(const V& from, const V& to) {
    float denominator = Mathf::Sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) return 0.0f;
    float cosine = Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(cosine) * Mathf::kRad2Deg;
}
template <class V>
V Project(const V& v, const V& onto) {
    float sqrLength = SqrMagnitude(onto);
    if (sqrLength < Mathf::kEpsilon) return V{};
    return onto * (V::Dot(v, onto) / sqrLength);
}
template <class V>
V ClampMagnitude(const V& v, float maxLength) {
    float sqrLength = SqrMagnitude(v);
    if (sqrLength <= maxLength * maxLength) return v;
    return v * (maxLength / Mathf::Sqrt(sqrLength));
}

}  // namespace Engine::VectorAlgorithms
