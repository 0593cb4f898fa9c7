/*
 * Casts 2D rays through the world's physics and gathers what they hit. Single rays, sectors and
 * ovals all end in Cast, and the two area queries join the results of their rays with Append, in
 * the order the rays were cast. The areas are sampled by rays, not filled, so a small collider
 * between two rays is not reported. CheckTagHit is a separate filter that the queries don't apply
 * themselves. DrawCircle casts nothing and only adds debug lines.
 */
#include <cmath>
#include <numbers>

#include "core/util/ZephGraphic.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Runtime.h"

namespace Zeph {
namespace {

using Engine::RaycastHit2D;
using Engine::Vector2;
using Engine::Vector3;

constexpr float kSectorStep = 15.0f;
constexpr int kOvalChords = 12;
constexpr int kCircleSegments = 50;

// The z of both vectors is dropped here, so callers may pass positions at different depths.
std::vector<RaycastHit2D> Cast(const Vector3& from, const Vector3& direction, float len, int32_t layerMask) {
    return Engine::Runtime::Get().GetWorld().GetPhysics().RaycastAll2D(Vector2(from.x, from.y),
                                                                      Vector2(direction.x, direction.y), len,
                                                                      layerMask);
}

// Joins without removing duplicates or sorting, so nearest first holds within one ray's hits but
// not across the whole list.
void Append(std::vector<RaycastHit2D>& out, std::vector<RaycastHit2D> more) {
    out.insert(out.end(), more.begin(), more.end());
}

}  // namespace

// The empty list is tested first, so without tags even a hit that has no collider passes; with
// tags such a hit fails.
bool ZephGraphic::CheckTagHit(const RaycastHit2D& hit, std::span<const std::string> targetTags) {
    if (targetTags.empty()) return true;
    if (!hit.collider) return false;
    for (const std::string& tag : targetTags)
        if (hit.collider->GetSceneObject().CompareTag(tag)) return true;
    return false;
}

std::vector<RaycastHit2D> ZephGraphic::GetRayHit(const Vector3& centerPos, float len, const Vector3& direction,
                                                 int32_t layerMask) {
    return Cast(centerPos, direction, len, layerMask);
}

std::vector<RaycastHit2D> ZephGraphic::GetRayHit(const Vector3& centerPos, float len, float rayAngle,
                                                 int32_t layerMask) {
    return Cast(centerPos, Direction(rayAngle), len, layerMask);
}

// With angle 60 and offAngle 90 the loop casts at 60, 75, 90 and 105, and the last call adds 120.
// The strict comparison keeps the far edge from being cast twice, and an angle of 0 still casts
// one ray.
std::vector<RaycastHit2D> ZephGraphic::GetSectorHit(const Vector3& centerPos, float len, float angle,
                                                    float offAngle, int32_t layerMask) {
    const float half = angle / 2;
    std::vector<RaycastHit2D> hits;
    // Counted steps rather than a float that accumulates, so the last inner ray never drifts onto the edge.
    for (int step = 0; offAngle - half + step * kSectorStep < offAngle + half; ++step)
        Append(hits, GetRayHit(centerPos, len, offAngle - half + step * kSectorStep, layerMask));
    Append(hits, GetRayHit(centerPos, len, offAngle + half, layerMask));
    return hits;
}

std::vector<RaycastHit2D> ZephGraphic::GetOvalHit(const Vector3& centerPos, float radiusX, float radiusY,
                                                  int32_t layerMask) {
    std::vector<RaycastHit2D> hits;
    // Twelve steps of 15 degrees start on 180 to 345, half the rim; each chord runs on to the
    // opposite point, so the other half is covered too. The chord is twice the rim vector's length
    // because it passes through the centre.
    for (int k = 0; k < kOvalChords; ++k) {
        const float b = (kSectorStep * k + 180.0f) * Engine::Mathf::kDeg2Rad;
        const Vector3 rim(std::cos(b) * radiusX, std::sin(b) * radiusY, 0.0f);
        Append(hits, Cast(centerPos + rim, -rim.Normalized(), 2 * rim.Magnitude(), layerMask));
    }
    return hits;
}

void ZephGraphic::DrawCircle(const Vector3& center, const Engine::Color& color, float Radius) {
    auto& lines = Engine::Runtime::Get().GetDebugLines();
    auto point = [&](int k) {
        const float b = k * 2 * std::numbers::pi_v<float> / kCircleSegments;
        return center + Vector3(std::cos(b), std::sin(b), 0.0f) * Radius;
    };
    // The last segment ends at point(50), a full turn and so the same place as point(0), which
    // closes the circle.
    for (int k = 0; k < kCircleSegments; ++k) lines.Line(point(k), point(k + 1), color);
}

}  // namespace Zeph
