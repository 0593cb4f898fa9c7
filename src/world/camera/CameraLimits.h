#pragma once
// How far the scene camera may go on a map: the x range that keeps the view inside the map's walk range
// and the nearest depth at which the view is no wider than the map.

#include <limits>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Zeph {

struct CameraLimits {
    float minX = std::numeric_limits<float>::lowest();
    float maxX = std::numeric_limits<float>::max();
    float minZ = std::numeric_limits<float>::lowest();

    // walkRange is (left x, right x); the camera looks along +z at the map plane at mapZ.
    static CameraLimits ForMap(Engine::Vector2 walkRange, float fieldOfViewDegrees, float aspect, float mapZ,
                               float cameraZ);

    // x clamped into the range, z raised to the minimum depth, y free.
    Engine::Vector3 Apply(Engine::Vector3 position) const;
    float ClampX(float x) const;
};

}  // namespace Zeph
