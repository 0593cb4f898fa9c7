#pragma once
// Draws the mesh of its object's mesh filter with its material.

#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer final : public Renderer {};

}  // namespace Engine
