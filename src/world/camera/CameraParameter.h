/*
 * Groups four plain floats that have usable defaults and are described to the reflection system
 * through StaticClass.
 */
#pragma once
// The game camera's tunable settings.

#include "engine/reflect/ClassInfo.h"

namespace Kestrel {

struct CameraParameter {
    static const Engine::ClassInfo& StaticClass();

    CameraParameter() = default;
    // Takes the values in field order and checks no range; as all four are floats, swapped
    // arguments still compile.
    CameraParameter(float pitch, float distance, float cameraRotationSpeed, float camOffsetSpeed)
        : _defaultPitch(pitch),
          _defaultDistance(distance),
          _defaultCameraRotationSpeed(cameraRotationSpeed),
          _defaultCamOffsetSpeed(camOffsetSpeed) {}

    float _defaultPitch = 5.0f;
    float _defaultDistance = 4.0f;
    float _defaultCameraRotationSpeed = 0.001f;
    float _defaultCamOffsetSpeed = 6.0f;
};

}  // namespace Kestrel
