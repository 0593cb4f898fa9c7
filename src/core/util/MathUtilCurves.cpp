// MathUtil's quaternion spline and ease curve.

#include "core/util/MathUtil.h"
#include "engine/math/Mathf.h"

namespace Kestrel {
namespace {

using Engine::Quaternion;

constexpr float kHalfPi = Engine::Mathf::kPi / 2.0f;
constexpr float kTwoOverPi = 0.63661975f;

Quaternion Scaled(const Quaternion& q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}

Quaternion Sum(const Quaternion& a, const Quaternion& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

}  // namespace

float MathUtil::GetQuatLength(const Quaternion& q) {
    return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
}

// For a unit quaternion w is the cosine of an angle and x, y, z are an axis times its sine; the
// result is the axis times the angle, with w zero. (1, 0, 0, 0) gives x = 1.5708. The test on w
// keeps acos within its domain.
Quaternion MathUtil::GetQuatLog(const Quaternion& q) {
    if (std::fabs(q.w) < 1.0f) {
        const float angle = std::acos(q.w);
        const float s = std::sin(angle);
        if (std::fabs(s) > 0.0001f) {
            const float k = angle / s;
            return {q.x * k, q.y * k, q.z * k, 0.0f};
        }
    }
    return {q.x, q.y, q.z, 0.0f};
}

Quaternion MathUtil::GetQuatExp(const Quaternion& q) {
    const float angle = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    const float s = std::sin(angle);
    // A zero vector part would divide zero by zero; it falls through to the identity instead.
    if (std::fabs(s) > 0.0001f) {
        const float k = s / angle;
        return {q.x * k, q.y * k, q.z * k, std::cos(angle)};
    }
    return {q.x, q.y, q.z, std::cos(angle)};
}

Quaternion MathUtil::Slerp(const Quaternion& p, const Quaternion& q, float t) {
    const float c = Quaternion::Dot(p, q);
    if (1.0f + c > FLOAT_EPSILON) {
        float a = 1.0f - t, b = t;
        // Nearly equal inputs keep the linear weights, since the sine of omega would approach zero
        // as a divisor. This also keeps a dot product just above 1 away from acos.
        if (1.0f - c > FLOAT_EPSILON) {
            const float omega = std::acos(c);
            const float s = std::sin(omega);
            a = std::sin((1.0f - t) * omega) / s;
            b = std::sin(t * omega) / s;
        }
        return Sum(Scaled(p, a), Scaled(q, b));
    }
    // Nearly opposite: the way runs through the quaternion perpendicular to p.
    const float e = std::sin((1.0f - t) * kHalfPi);
    const float f = std::sin(t * kHalfPi);
    // The perpendicular is (-p.y, p.x, -p.w, p.z), whose dot product with p cancels to zero.
    return {p.x * e - p.y * f, p.y * e + p.x * f, p.z * e - p.w * f, p.w * e + p.z * f};
}

Quaternion MathUtil::GetQuatSquad(float t, const Quaternion& q0, const Quaternion& q1, const Quaternion& a0,
                                  const Quaternion& a1) {
    // The outer weight is 0 at both ends and 0.5 halfway, so the curve meets q0 and q1 while a0
    // and a1 bend it only in between.
    return Slerp(Slerp(q0, q1, t), Slerp(a0, a1, t), 2.0f * t * (1.0f - t));
}

Quaternion MathUtil::GetSquadIntermediate(const Quaternion& q0, const Quaternion& q1, const Quaternion& q2) {
    // The conjugate equals the inverse only for a unit q1. When q0 and q2 lie evenly on either
    // side of q1 the logs cancel and the result is q1 itself.
    const Quaternion inverse = GetQuatConjugate(q1);
    const Quaternion logs = Sum(GetQuatLog(inverse * q0), GetQuatLog(inverse * q2));
    return q1 * GetQuatExp(Scaled(logs, -0.25f));
}

// The factor 2 / pi gives both sine parts slope 1 where they meet the line, so the speed does not
// jump. With k1 0.25 and k2 0.75, t = 0.5 gives 0.4092 / 0.8183 = 0.5.
float MathUtil::Ease(float t, float k1, float k2) {
    const float easeIn = k1 * kTwoOverPi;
    float s;
    if (t < k1)
        s = easeIn * (std::sin(t / k1 * kHalfPi - kHalfPi) + 1.0f);
    else if (t < k2)
        s = easeIn + t - k1;
    else
        s = easeIn + k2 - k1 + (1.0f - k2) * kTwoOverPi * std::sin((t - k2) / (1.0f - k2) * kHalfPi);
    return s / (easeIn + k2 - k1 + (1.0f - k2) * kTwoOverPi);
}

}  // namespace Kestrel
