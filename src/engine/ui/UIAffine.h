#pragma once
// An object's pose in the UI root's plane: the x-y part of its matrix relative to the root.

#include <algorithm>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/DrawList.h"

namespace Engine {

struct UIAffine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty

    static UIAffine Of(const Matrix4x4& m) { return {m(0, 0), m(1, 0), m(0, 1), m(1, 1), m(0, 3), m(1, 3)}; }

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    DrawCorners Corners(Vector2 min, Vector2 max) const {
        return {Apply(min), Apply({min.x, max.y}), Apply(max), Apply({max.x, min.y})};
    }
};

// The axis-aligned rectangle around four corners.
inline Rect BoundsOf(const DrawCorners& corners) {
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& p : corners) {
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The rectangle around both.
inline Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.XMin(), b.XMin()), y0 = std::min(a.YMin(), b.YMin());
    const float x1 = std::max(a.XMax(), b.XMax()), y1 = std::max(a.YMax(), b.YMax());
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace Engine
