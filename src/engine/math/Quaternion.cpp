#include "engine/math/Quaternion.h"

namespace Engine {
namespace {

// Above this |dot| two rotations are taken as the same.
constexpr float kSameRotationDot = 1.0f - 1e-6f;

Quaternion SlerpUnclamped(const Quaternion& a, Quaternion b, float t) {
    float cosine = Quaternion::Dot(a, b);
    if (cosine < 0.0f) {
        cosine = -cosine;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float wa = 1.0f - t;
    float wb = t;
    // Nearly equal rotations: the linear blend is exact enough and avoids dividing by a tiny sine.
    if (cosine < kSameRotationDot) {
        float angle = Mathf::Acos(cosine);
        float sine = Mathf::Sin(angle);
        wa = Mathf::Sin((1.0f - t) * angle) / sine;
        wb = Mathf::Sin(t * angle) / sine;
    }
    return Quaternion{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w}
        .Normalized();
}

// Columns are the images of the x, y and z axes; they must be orthonormal.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    float trace = right.x + up.y + forward.z;
    if (trace > 0.0f) {
        float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
        return Quaternion{(up.z - forward.y) / s, (forward.x - right.z) / s, (right.y - up.x) / s, 0.25f * s}
            .Normalized();
    }
    if (right.x > up.y && right.x > forward.z) {
        float s = Mathf::Sqrt(1.0f + right.x - up.y - forward.z) * 2.0f;
        return Quaternion{0.25f * s, (up.x + right.y) / s, (forward.x + right.z) / s, (up.z - forward.y) / s}
            .Normalized();
    }
    if (up.y > forward.z) {
        float s = Mathf::Sqrt(1.0f + up.y - right.x - forward.z) * 2.0f;
        return Quaternion{(up.x + right.y) / s, 0.25f * s, (forward.y + up.z) / s, (forward.x - right.z) / s}
            .Normalized();
    }
    float s = Mathf::Sqrt(1.0f + forward.z - right.x - up.y) * 2.0f;
    return Quaternion{(forward.x + right.z) / s, (forward.y + up.z) / s, 0.25f * s, (right.y - up.x) / s}
        .Normalized();
}

float WrapDegrees(float radians) {
    return Mathf::Repeat(radians * Mathf::kRad2Deg, 360.0f);
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, Vector3::Up()) * AngleAxis(degrees.x, Vector3::Right()) *
           AngleAxis(degrees.z, Vector3::Forward());
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) return Identity();
    float half = degrees * Mathf::kDeg2Rad * 0.5f;
    float s = Mathf::Sin(half);
    return {n.x * s, n.y * s, n.z * s, Mathf::Cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    Vector3 right = Vector3::Cross(up, f).Normalized();
    if (right.SqrMagnitude() == 0.0f) return FromToRotation(Vector3::Forward(), f);
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.Normalized();
    Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity();
    float cosine = Vector3::Dot(a, b);
    if (cosine < -kSameRotationDot) {
        // Opposite directions: any axis at right angles serves.
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    // The half-way vector trick: the rotation by twice the angle between a and (a + b).
    Vector3 c = Vector3::Cross(a, b);
    return Quaternion{c.x, c.y, c.z, 1.0f + cosine}.Normalized();
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    float sqrNorm = Dot(q, q);
    if (sqrNorm == 0.0f) return Identity();
    return {-q.x / sqrNorm, -q.y / sqrNorm, -q.z / sqrNorm, q.w / sqrNorm};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float cosine = Mathf::Min(Mathf::Abs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    return cosine > kSameRotationDot ? 0.0f : Mathf::Acos(cosine) * 2.0f * Mathf::kRad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float wa = 1.0f - t;
    float wb = t * sign;
    return Quaternion{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w}
        .Normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Vector3 Quaternion::EulerAngles() const {
    Quaternion q = Normalized();
    // The rotation matrix entries the decomposition of Ry * Rx * Rz needs.
    float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float x = Mathf::Asin(sinX);
    if (Mathf::Abs(sinX) < 0.99999f) {
        return {WrapDegrees(x), WrapDegrees(Mathf::Atan2(m02, m22)), WrapDegrees(Mathf::Atan2(m10, m11))};
    }
    // Looking straight up or down, y and z turn about the same axis; put it all in y.
    return {WrapDegrees(x), WrapDegrees(Mathf::Atan2(-m20, m00)), 0.0f};
}

Quaternion Quaternion::Normalized() const {
    float norm = Mathf::Sqrt(Dot(*this, *this));
    if (norm < Mathf::kEpsilon) return Identity();
    return {x / norm, y / norm, z / norm, w / norm};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v + 2w(q x v) + 2q x (q x v), with q the vector part.
    Vector3 q{x, y, z};
    Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
}

}  // namespace Engine
