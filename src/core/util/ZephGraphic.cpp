// ZephGraphic's palette, angles and area tests.

#include "core/util/ZephGraphic.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

namespace Zeph {
namespace {

using Engine::Vector3;
using Engine::Mathf::kDeg2Rad;
using Engine::Mathf::kRad2Deg;

}  // namespace

// The result has length 1 and no z, so other methods multiply it by a distance or feed it straight
// into a dot product; 90 gives about (0, 1, 0).
Vector3 ZephGraphic::Direction(float degrees) {
    return {std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad), 0.0f};
}

// For example id 7 gives 2, cyan, and id -1 goes through -1 + 5 to 4, grey.
Engine::Color ZephGraphic::GetColor(int32_t id) {
    static constexpr Engine::Color kPalette[5] = {
        {0, 0, 1, 1}, {1, 0.92156863f, 0.015686275f, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}, {0.5f, 0.5f, 0.5f, 1}};
    // A negative id takes the positive remainder rather than reading before the palette.
    return kPalette[(id % 5 + 5) % 5];
}

// A stick at rest, h and v both 0, also yields 0, so the caller must tell it apart from a push to
// the right.
float ZephGraphic::JoystickAxisAngle(float h, float v) {
    return std::atan2(v, h) * 57.29578f;
}

int32_t ZephGraphic::GetCircleAngle(EDirection direction) {
    switch (direction) {
        case EDirection::向上:
            return 90;
        case EDirection::上左:
            return 135;
        case EDirection::向左:
            return 180;
        case EDirection::下左:
            return 225;
        case EDirection::向下:
            return 270;
        case EDirection::下右:
            return 315;
        case EDirection::向右:
            return 0;
        case EDirection::上右:
            return 45;
        case EDirection::None:
            break;
    }
    return -1;
}

Vector3 ZephGraphic::GetAnglePosOfDistance(const Vector3& from, float angle, float distance) {
    return from + Direction(angle) * distance;
}

// The z difference takes part in the normalising but not in the angle.
float ZephGraphic::LineToStartXAngle(const Vector3& start, const Vector3& end) {
    const Vector3 way = (end - start).Normalized();
    return std::atan2(way.y, way.x) * kRad2Deg;
}

// With range 2 and lwRatio 2 the result is 2 at angle 0 and 1 at angle 90.
float ZephGraphic::GetOvalLen(float range, float angle, float lwRatio) {
    const float a = angle * kDeg2Rad;
    return std::hypot(std::cos(a) * range, std::sin(a) * range / lwRatio);
}

// The added term is atan(lwRatio * t) - atan(t), written as one arctangent by the tangent
// difference formula. Adding it to angle instead of returning atan(lwRatio * t) keeps angles
// beyond 90 in their own quadrant. With angle 45 and lwRatio 2, t is 1, the term is atan(1/3),
// about 18.4, and the result about 63.4; lwRatio 1 changes nothing.
float ZephGraphic::GetOvalAngle(float angle, float lwRatio) {
    const float t = std::tan(angle * kDeg2Rad);
    return angle + std::atan((lwRatio - 1.0f) * t / (t * t * lwRatio + 1.0f)) * kRad2Deg;
}

// Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN, hence
// the clamp. The angle has no sign: 0 to 180 whichever side b lies on.
float ZephGraphic::GetVectorAngle(const Vector3& a, const Vector3& b) {
    return std::acos(std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f)) * kRad2Deg;
}

// Returns the angle itself, not a yes or no; the caller compares it with its own limit.
float ZephGraphic::IsInAngle(const Vector3& my, const Vector3& target, float offset) {
    return GetVectorAngle(Direction(offset), (target - my).Normalized());
}

// Only the sign matters, so nothing is normalised. A target exactly sideways, or at my itself, is
// not in front.
bool ZephGraphic::IsInFront(const Vector3& my, const Vector3& target, float angle) {
    return Vector3::Dot(target - my, Direction(angle)) > 0;
}

bool ZephGraphic::IsRectangleRange(const Engine::Transform& form, const Vector3& Target, float length,
                                   float width, float offset) {
    const Vector3 r = Direction(offset);
    const Vector3 u = Direction(offset + 90.0f);
    const Vector3 v = Target - form.Position();
    // r and u have no z, so height differences are ignored. With length 5, width 1 and offset 0, a
    // target 3 ahead and 1 aside is inside, one 1.5 aside is not, and one at form's own position
    // is not, because along must exceed 0.
    const float along = Vector3::Dot(r, v);
    return along > 0 && along < length && std::fabs(u.x * v.x + u.y * v.y) <= width;
}

// Each distance is scaled by its half-axis, which turns the oval into a unit circle whose rim
// counts as inside. With half-axes 4 and 2, a point (2, 1) from the centre gives 0.25 + 0.25 and
// is inside.
bool ZephGraphic::IsInOval(const Vector3& hitPoint, const Vector3& centerPoint, float x, float y) {
    const float dx = (hitPoint.x - centerPoint.x) / x;
    const float dy = (hitPoint.y - centerPoint.y) / y;
    return dx * dx + dy * dy <= 1.0f;
}

bool ZephGraphic::IsInRange(const Engine::Transform& my, const Vector3& Target, float SkillDistance,
                            float SkillAngle, float offset) {
    const Vector3 way = Target - my.Position();
    // A target at my's own position has no direction and measures 90 degrees, so it passes only
    // when SkillAngle is about 180 or more.
    return way.Magnitude() < SkillDistance &&
           GetVectorAngle(Direction(offset), way.Normalized()) <= SkillAngle / 2;
}

}  // namespace Zeph
