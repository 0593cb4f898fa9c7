// MathUtil's vectors, screen flips and boxes.

#include <algorithm>

#include "core/util/MathUtil.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Transform.h"

namespace Kestrel {
namespace {

// Read afresh on each call, so the flips follow a change of screen size.
float ScreenHeight() {
    return static_cast<float>(Engine::Runtime::Get().GetPlatform().ScreenSize().height);
}

}  // namespace

// The returned length is the one before scaling. The test avoids dividing a zero vector by zero.
float MathUtil::Normalize(Engine::Vector3& vec) {
    const float length = vec.Magnitude();
    if (length > 0) vec /= length;
    return length;
}

float MathUtil::MaxMumber(const Engine::Vector3& vec) {
    return std::max({vec.x, vec.y, vec.z});
}

float MathUtil::MinMumber(const Engine::Vector3& vec) {
    return std::min({vec.x, vec.y, vec.z});
}

void MathUtil::Snap(Engine::Vector3& vec) {
    constexpr float kUnit = 1.0f - FLOAT_EPSILON;
    for (float Engine::Vector3::*axis : {&Engine::Vector3::x, &Engine::Vector3::y, &Engine::Vector3::z}) {
        const float value = vec.*axis;
        // Only a lower limit is tested, so larger components count too: (0, -3, 2) becomes (0, -1,
        // 0).
        if (value > kUnit || value < -kUnit) {
            vec = Engine::Vector3::Zero();
            // The sign comes from the copy in value, because the line above has already zeroed the
            // component.
            vec.*axis = value > 0 ? 1.0f : -1.0f;
            return;
        }
    }
}

Engine::Vector3 MathUtil::GetBetweenPoint(const Engine::Vector3& start, const Engine::Vector3& end,
                                          float percent) {
    const Engine::Vector3 way = end - start;
    // percent is a fraction: 0.25 on the way from (0, 0, 0) to (8, 0, 0) gives (2, 0, 0). Points
    // no more than 0.00001 apart give start, whatever percent is.
    if (way.Magnitude() > FLOAT_EPSILON) return start + way * percent;
    return start;
}

Engine::Vector2 MathUtil::GUIPosToScreen(Engine::Vector2 pos) {
    return {pos.x, ScreenHeight() - pos.y};
}

Engine::Vector2 MathUtil::ScreenPosToGUI(Engine::Vector2 pos) {
    return GUIPosToScreen(pos);
}

Engine::Vector3 MathUtil::MousePosToGUIPos(const Engine::Vector3& pos) {
    return {pos.x, ScreenHeight() - pos.y, pos.z};
}

bool MathUtil::Bound0ContainsBound1(const Engine::Bounds& bound0, const Engine::Bounds& bound1) {
    // Two opposite corners are enough because both boxes are aligned to the same axes.
    return bound0.Contains(bound1.Min()) && bound0.Contains(bound1.Max());
}

bool MathUtil::BoundIntersect(const Engine::Bounds& bound0, const Engine::Bounds& bound1,
                              Engine::Bounds& intersectBounds) {
    const Engine::Vector3 lo = Engine::Vector3::Max(bound0.Min(), bound1.Min());
    const Engine::Vector3 hi = Engine::Vector3::Min(bound0.Max(), bound1.Max());
    // Written as a negation so that a NaN limit also counts as no overlap. Boxes spanning 0..2 and
    // 1..3 on each axis pass and give centre 1.5 and size 1.
    if (!(lo.x < hi.x && lo.y < hi.y && lo.z < hi.z)) return false;
    intersectBounds = Engine::Bounds((lo + hi) * 0.5f, hi - lo);
    return true;
}

// The type decides which point of the box sits at the origin. For dim (2, 4, 6) the centre is (0,
// 2, 0) with the bottom centre there, and (1, 2, 3) with the minimum corner there. A value outside
// the enumeration gives the centred box.
Engine::Bounds MathUtil::DimensionToBound(const Engine::Vector3& dim, BoundOriginType type) {
    const Engine::Vector3 half = dim * 0.5f;
    switch (type) {
        case BoundOriginType::BOT_BOTTOM_CENTER:
            return Engine::Bounds({0.0f, half.y, 0.0f}, dim);
        case BoundOriginType::BOT_LEFT_BOTTOM:
            return Engine::Bounds(half, dim);
        case BoundOriginType::BOT_CENTER:
            break;
    }
    return Engine::Bounds(Engine::Vector3::Zero(), dim);
}

bool MathUtil::IsBoundsInvalide(const Engine::Bounds& bd) {
    const Engine::Vector3 size = bd.Size();
    return std::fabs(size.x) <= 0.01f || std::fabs(size.y) <= 0.01f || std::fabs(size.z) <= 0.01f;
}

Engine::Bounds MathUtil::TransformBounds(const Engine::Matrix4x4& tm, const Engine::Bounds& bd) {
    const Engine::Vector3 lo = bd.Min();
    const Engine::Vector3 hi = bd.Max();
    Engine::Vector3 min = tm.MultiplyPoint3x4(lo);
    Engine::Vector3 max = min;
    // Each bit of corner picks the high or low side of one axis, so 5 means high x, low y, high z.
    // Corner 0 has already seeded min and max. All eight are needed because a rotation can make
    // any of them the outermost.
    for (int corner = 1; corner < 8; ++corner) {
        const Engine::Vector3 p = tm.MultiplyPoint3x4(
            {corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z});
        min = Engine::Vector3::Min(min, p);
        max = Engine::Vector3::Max(max, p);
    }
    return Engine::Bounds((min + max) * 0.5f, max - min);
}

Engine::Bounds MathUtil::TransformBounds(const Engine::Transform* tm, const Engine::Bounds& bd) {
    if (!tm) return bd;
    return TransformBounds(tm->LocalToWorldMatrix(), bd);
}

// Not an exact undo of TransformBounds under rotation, since each pass boxes the turned corners
// anew: a unit cube turned 45 degrees about y grows to 1.414 wide, and to 2 on the way back.
Engine::Bounds MathUtil::InverseTransformBounds(const Engine::Transform* tm, const Engine::Bounds& bd) {
    if (!tm) return bd;
    return TransformBounds(tm->WorldToLocalMatrix(), bd);
}

}  // namespace Kestrel
