#pragma once
// Draws the mesh of its object's mesh filter with its material; higher sorting orders draw on top.

#include <cstdint>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer final : public Renderer {
public:
    std::shared_ptr<Material> material;
    int32_t sortingOrder = 0;
};

}  // namespace Engine
