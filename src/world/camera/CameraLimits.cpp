#include "world/camera/CameraLimits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Zeph {

CameraLimits CameraLimits::ForMap(Engine::Vector2 walkRange, float fieldOfViewDegrees, float aspect,
                                  float mapZ, float cameraZ) {
    const float left = walkRange.x;
    const float right = walkRange.y;
    // The view's horizontal half-extent per unit of distance.
    const float t = std::tan(fieldOfViewDegrees * 0.5f * std::numbers::pi_v<float> / 180.0f) * aspect;
    CameraLimits limits;
    if (!(t > 0)) return limits;  // a view without width limits nothing
    const float halfWidth = t * (mapZ - cameraZ);
    limits.minX = left + halfWidth;
    limits.maxX = right - halfWidth;
    // A map without ends has an infinite width, and so no nearest depth.
    limits.minZ = mapZ - (right - left) / 2 / t;
    if (limits.minX > limits.maxX) {
        // The view is wider than the map: it stays centred on it.
        const float centre = left / 2 + right / 2;
        limits.minX = limits.maxX = centre;
    }
    return limits;
}

float CameraLimits::ClampX(float x) const {
    return std::clamp(x, minX, maxX);
}

Engine::Vector3 CameraLimits::Apply(Engine::Vector3 position) const {
    return {ClampX(position.x), position.y, std::max(position.z, minZ)};
}

}  // namespace Zeph
