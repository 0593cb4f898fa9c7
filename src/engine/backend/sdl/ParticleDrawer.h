#pragma once
// Queues the particle and trail renderers' world quads for a camera, with the renderer's texture (or its
// material's "_MainTex", else white) and its material's look. Corners go through the camera's own view
// mapping, as every other renderer's do; a quad with a corner outside the camera's planes is left out.

#include <vector>

#include "engine/backend/sdl/GlTextures.h"
#include "engine/backend/sdl/QuadQueue.h"
#include "engine/render/ParticleQuad.h"

namespace Engine {

class Camera;
class Renderer;

class ParticleDrawer {
public:
    // Whether `renderer` is one this drawer draws.
    static bool Draws(const Renderer& renderer);
    void Queue(QuadQueue& queue, GlTextures& textures, const Camera& camera, const Renderer& renderer);

private:
    std::vector<ParticleQuad> quads_;
};

}  // namespace Engine
