#pragma once
// How the passers-by of a street map stand and walk: offset, size and walking-speed factor.

#include "engine/math/Vector3.h"

namespace Zeph {

class PassersbyPos {
public:
    PassersbyPos(Engine::Vector3 position, float scale, float speedRatio)
        : position(position), scale(scale), speedRatio(speedRatio) {}

    Engine::Vector3 position;
    float scale;
    float speedRatio;
};

}  // namespace Zeph
