#pragma once
// A collider's shape as placed in the world: an axis-aligned box, or a circle in the x-y plane. 2D shapes
// lie flat at z = 0, so everything about them ignores depth.

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"

namespace Engine {

struct ShapeHit {
    float distance = 0.0f;
    Vector3 normal;
};

struct WorldShape {
    Bounds box;            // for a circle, the square around it
    float radius = -1.0f;  // circles only

    static WorldShape Box(const Bounds& box) { return {box, -1.0f}; }
    static WorldShape Circle(Vector2 centre, float radius);

    bool IsCircle() const { return radius >= 0.0f; }
    bool Overlaps(const WorldShape& other) const;
    bool Contains(Vector3 point) const;
    // Where the ray enters the shape within `maxDistance`, with the outward normal there. A ray starting
    // inside hits at distance 0 with the normal against its direction.
    std::optional<ShapeHit> Raycast(const Ray& ray, float maxDistance) const;
    // The point of the shape nearest to `point`.
    Vector3 ClosestPoint(Vector3 point) const;
};

// The world box around a box of `size` at `center` in the space of `localToWorld`.
Bounds TransformedBox(const Matrix4x4& localToWorld, Vector3 center, Vector3 size);

// The outward normal of the box face that `point` (on or near the surface) lies on.
Vector3 FaceNormal(const Bounds& box, Vector3 point);

}  // namespace Engine
