#pragma once
// The settings of a camera shake.

#include <cstdint>

#include "engine/math/Vector3.h"

namespace Kestrel {

struct CameraShakeParam {
    explicit CameraShakeParam(bool loop = false) : Loop(loop) {}

    uint32_t Time = 0;  // milliseconds
    Engine::Vector3 OneSize;
    Engine::Vector3 WeakValue;
    bool Loop = false;
};

}  // namespace Kestrel
