#pragma once
// An axis-aligned 2D rectangle from a corner (x, y) and its size; a negative size reaches the other way.

#include "engine/math/Vector2.h"

namespace Engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}

    float XMin() const { return Mathf::Min(x, x + width); }
    float XMax() const { return Mathf::Max(x, x + width); }
    float YMin() const { return Mathf::Min(y, y + height); }
    float YMax() const { return Mathf::Max(y, y + height); }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 Size() const { return {width, height}; }

    // Minimum edges belong to the rectangle, maximum edges do not.
    bool Contains(Vector2 p) const { return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax(); }
    // Rectangles that only touch do not overlap.
    bool Overlaps(const Rect& o) const {
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }
};

}  // namespace Engine
