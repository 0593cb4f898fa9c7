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

// Scaled to unit length with one division; identity when too short, as Normalized() gives it.
Quaternion UnitOf(float x, float y, float z, float w) {
    const float norm = Mathf::Sqrt(x * x + y * y + z * z + w * w);
    if (norm < Mathf::kEpsilon) return Quaternion::Identity();
    const float inverse = 1.0f / norm;
    return {x * inverse, y * inverse, z * inverse, w * inverse};
}

// Columns are the images of the x, y and z axes; they must be orthonormal. Each branch builds the
// quaternion scaled by four times its largest component, which its normalisation takes out again, so
// neither that component's square root nor the divisions by it are needed.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float trace = right.x + up.y + forward.z;
    if (trace > 0.0f) return UnitOf(up.z - forward.y, forward.x - right.z, right.y - up.x, trace + 1.0f);
    if (right.x > up.y && right.x > forward.z)
        return UnitOf(1.0f + right.x - up.y - forward.z, up.x + right.y, forward.x + right.z,
                      up.z - forward.y);
    if (up.y > forward.z)
        return UnitOf(up.x + right.y, 1.0f + up.y - right.x - forward.z, forward.y + up.z,
                      forward.x - right.z);
    return UnitOf(forward.x + right.z, forward.y + up.z, 1.0f + forward.z - right.x - up.y, right.y - up.x);
}

// Normalized() with one division instead of three.
Vector3 UnitOrZero(Vector3 v) {
    const float m = v.Magnitude();
    return m > VectorAlgorithms::kNormalizeThreshold ? v * (1.0f / m) : Vector3{};
}

float WrapDegrees(float radians) {
    return Mathf::Repeat(radians * Mathf::kRad2Deg, 360.0f);
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    // The product of the turns about y, x and z multiplied out, its zero terms dropped.
    const float hx = degrees.x * Mathf::kDeg2Rad * 0.5f;
    const float hy = degrees.y * Mathf::kDeg2Rad * 0.5f;
    const float hz = degrees.z * Mathf::kDeg2Rad * 0.5f;
    const float sx = Mathf::Sin(hx), cx = Mathf::Cos(hx);
    const float sy = Mathf::Sin(hy), cy = Mathf::Cos(hy);
    const float sz = Mathf::Sin(hz), cz = Mathf::Cos(hz);
    const float ax = cy * sx, ay = sy * cx, az = -sy * sx, aw = cy * cx;  // the y turn after the x turn
    return {ax * cz + ay * sz, ay * cz - ax * sz, aw * sz + az * cz, aw * cz - az * sz};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) return Identity();
    float half = degrees * Mathf::kDeg2Rad * 0.5f;
    float s = Mathf::Sin(half);
    return {n.x * s, n.y * s, n.z * s, Mathf::Cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = UnitOrZero(forward);
    if (f.SqrMagnitude() == 0.0f) return Identity();
    Vector3 right = UnitOrZero(Vector3::Cross(up, f));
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

}  // namespace Engine
