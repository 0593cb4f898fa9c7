/*
 * Tests a box against points, other boxes and rays, and grows it. The queries turn centre and
 * half-size into low and high corners and compare axis by axis. Growing works on the same corners,
 * then converts them back, and a whole box is added as its two corners.
 */
#include "engine/math/Bounds.h"

#include <utility>

namespace Engine {
bool Bounds::Contains(Vector3 point) const {
    Vector3 lo = Min();
    Vector3 hi = Max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    Vector3 lo = Min(), hi = Max(), otherLo = other.Min(), otherHi = other.Max();
    // Boxes overlap only if their ranges meet on all three axes; a shared face is enough.
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
           lo.z <= otherHi.z && hi.z >= otherLo.z;
}

void Bounds::Encapsulate(Vector3 point) {
    Vector3 lo = Vector3::Min(Min(), point);
    Vector3 hi = Vector3::Max(Max(), point);
    // Both corners are taken before either field changes, since Min() and Max() read both. Growing
    // x from [-1, 1] to reach 5 gives centre 2 and extent 3.
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.Min());
    Encapsulate(other.Max());
}

bool Bounds::IntersectRay(const Ray& ray, float* distance) const {
    // The slab test: the ray is inside the box where it is inside all three pairs of planes.
    float enter = 0.0f;
    float leave = Mathf::kInfinity;
    Vector3 lo = Min(), hi = Max();
    for (float Vector3::*axis : {&Vector3::x, &Vector3::y, &Vector3::z}) {
        float origin = ray.origin.*axis;
        float direction = ray.direction.*axis;
        // A ray parallel to this pair of planes never crosses them, so its origin decides;
        // dividing could give 0/0.
        if (direction == 0.0f) {
            if (origin < lo.*axis || origin > hi.*axis) return false;
            continue;
        }
        float t0 = (lo.*axis - origin) / direction;
        float t1 = (hi.*axis - origin) / direction;
        if (t0 > t1) std::swap(t0, t1);
        // As enter starts at 0, a box wholly behind the origin has leave < enter and misses.
        enter = Mathf::Max(enter, t0);
        leave = Mathf::Min(leave, t1);
        if (enter > leave) return false;
    }
    if (distance) *distance = enter;
    return true;
}

}  // namespace Engine
