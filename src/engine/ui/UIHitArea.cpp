#include "engine/ui/UIHitArea.h"

namespace Engine {

bool UIHitArea::Contains(Vector2 p) const {
    if (clipped && !(p.x >= clip.XMin() && p.x <= clip.XMax() && p.y >= clip.YMin() && p.y <= clip.YMax())) return false;
    // p = c0 + u (c3 - c0) + v (c1 - c0) with u, v in 0..1.
    const Vector2 origin = corners[0], across = corners[3] - origin, up = corners[1] - origin, q = p - origin;
    const float det = across.x * up.y - across.y * up.x;
    if (det == 0) return false;
    const float u = (q.x * up.y - q.y * up.x) / det;
    const float v = (across.x * q.y - across.y * q.x) / det;
    return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}

}  // namespace Engine
