#pragma once
// One quad of a particle or trail renderer, in world space, for a backend to draw.

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct ParticleQuad {
    std::array<Vector3, 4> corners;  // bottom left, top left, top right, bottom right
    Rect uv{0, 0, 1, 1};             // v down from the texture's top
    Color color;
};

}  // namespace Engine
