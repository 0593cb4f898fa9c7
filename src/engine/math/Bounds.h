#pragma once
// An axis-aligned box from its centre and half-size (extents).

#include "engine/math/Ray.h"

namespace Engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    Vector3 Size() const { return extents * 2.0f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }

    // Faces belong to the box.
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    // Grows the box just enough to hold the point or the other box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // The distance along the ray to where it enters the box, 0 when it starts inside; false when it misses.
    bool IntersectRay(const Ray& ray, float* distance = nullptr) const;
};

}  // namespace Engine
