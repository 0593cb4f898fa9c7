#pragma once
// Triangles over a list of vertices, three vertex indices per triangle.

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<int32_t> triangles;
};

}  // namespace Engine
