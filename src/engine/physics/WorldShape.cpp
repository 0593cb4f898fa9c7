/*
 * Answers containment, closest point, overlap and ray questions for a box or a flat circle; the
 * circle branches ignore z. Overlaps rejects by the surrounding boxes first, then settles mixed
 * pairs through ClosestPoint and Contains. Raycast lets Contains deal with a start inside, so the
 * tests after it can assume the origin is outside.
 */
#include "engine/physics/WorldShape.h"

namespace Engine {

namespace {
float SqrDistanceXY(Vector3 a, Vector3 b) {
    return (a.XY() - b.XY()).SqrMagnitude();
}
}  // namespace

WorldShape WorldShape::Circle(Vector2 centre, float radius) {
    return {Bounds(Vector3(centre), Vector3(radius * 2.0f, radius * 2.0f, 0.0f)), radius};
}

Vector3 WorldShape::ClosestPoint(Vector3 point) const {
    if (IsCircle()) {
        const Vector2 offset = point.XY() - box.center.XY();
        if (offset.SqrMagnitude() <= radius * radius) return Vector3(point.XY());
        // A zero offset has already returned as inside, so there is a direction to normalize.
        return Vector3(box.center.XY() + offset.Normalized() * radius);
    }
    return Vector3::Min(Vector3::Max(point, box.Min()), box.Max());
}

bool WorldShape::Contains(Vector3 point) const {
    if (IsCircle()) return SqrDistanceXY(point, box.center) <= radius * radius;
    return box.Contains(point);
}

bool WorldShape::Overlaps(const WorldShape& other) const {
    if (!box.Intersects(other.box)) return false;
    if (IsCircle() && other.IsCircle()) {
        const float reach = radius + other.radius;
        return SqrDistanceXY(box.center, other.box.center) <= reach * reach;
    }
    // The box's point nearest the centre decides. A unit circle's square reaches a box corner at
    // (0.9, 0.9), but 0.81 + 0.81 is over 1, so they do not overlap.
    if (IsCircle()) return Contains(other.ClosestPoint(box.center));
    if (other.IsCircle()) return other.Contains(ClosestPoint(other.box.center));
    return true;
}

std::optional<ShapeHit> WorldShape::Raycast(const Ray& ray, float maxDistance) const {
    if (Contains(ray.origin)) return ShapeHit{0.0f, -ray.direction};
    if (IsCircle()) {
        // |o + t d - c|² = r² in the plane, nearer root.
        const Vector2 d = ray.direction.XY();
        const Vector2 m = ray.origin.XY() - box.center.XY();
        const float a = Vector2::Dot(d, d);
        if (a == 0.0f) return std::nullopt;
        const float b = Vector2::Dot(m, d);
        const float c = Vector2::Dot(m, m) - radius * radius;
        const float disc = b * b - a * c;
        // The origin is outside, so b > 0 means the circle lies behind. From (-5, 0) along +x at
        // radius 2 round the origin: b = -5, c = 21, disc = 4, t = 3.
        if (b > 0.0f || disc < 0.0f) return std::nullopt;
        const float t = (-b - Mathf::Sqrt(disc)) / a;
        if (t > maxDistance) return std::nullopt;
        const Vector2 normal = (m + d * t).Normalized();
        return ShapeHit{t, Vector3(normal)};
    }
    float t = 0.0f;
    if (!box.IntersectRay(ray, &t) || t > maxDistance) return std::nullopt;
    return ShapeHit{t, FaceNormal(box, ray.GetPoint(t))};
}

// Absolute matrix entries keep opposite signs from cancelling: a 2 by 2 square turned 45 degrees
// reaches about 1.41 each way.
Bounds TransformedBox(const Matrix4x4& m, Vector3 center, Vector3 size) {
    // Each world axis gathers the reach of every turned and scaled local half-size.
    const Vector3 half(Mathf::Abs(size.x) * 0.5f, Mathf::Abs(size.y) * 0.5f, Mathf::Abs(size.z) * 0.5f);
    Vector3 reach;
    float* out[3] = {&reach.x, &reach.y, &reach.z};
    for (int row = 0; row < 3; ++row)
        *out[row] =
            Mathf::Abs(m(row, 0)) * half.x + Mathf::Abs(m(row, 1)) * half.y + Mathf::Abs(m(row, 2)) * half.z;
    return Bounds(m.MultiplyPoint3x4(center), reach * 2.0f);
}

Vector3 FaceNormal(const Bounds& box, Vector3 point) {
    const Vector3 offset = point - box.center;
    float best = -1.0f;
    Vector3 normal;
    const float along[3] = {offset.x, offset.y, offset.z};
    const float half[3] = {box.extents.x, box.extents.y, box.extents.z};
    for (int axis = 0; axis < 3; ++axis) {
        if (half[axis] <= 0.0f) continue;  // a flat box has no faces across its flat axis
        // Scaled by the half-size so long boxes compare fairly: with halves 5 and 1, point (3, 1)
        // gives 0.6 and 1, so the y face wins. On a tie the earlier axis stays.
        const float reach = Mathf::Abs(along[axis]) / half[axis];
        if (reach > best) {
            best = reach;
            normal = Vector3::Zero();
            (axis == 0 ? normal.x : axis == 1 ? normal.y : normal.z) = along[axis] < 0.0f ? -1.0f : 1.0f;
        }
    }
    return normal;
}

}  // namespace Engine
