#pragma once
// Queues the particle and trail renderers' world quads for a camera: each corner through the camera's
// mapping, with the renderer's texture (or its material's "_MainTex", else white) and its material's look.
// A quad with a corner outside the camera's planes is left out.

#include <optional>
#include <vector>

#include "engine/backend/sdl/GlTextures.h"
#include "engine/backend/sdl/QuadQueue.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/FunctionRef.h"
#include "engine/render/ParticleQuad.h"

namespace Engine {

class Renderer;

class ParticleDrawer {
public:
    // A corner's clip-space place, or nothing outside the camera's planes.
    using ToClip = FunctionRef<std::optional<Vector2>(const Vector3&)>;

    // Whether `renderer` is one this drawer draws.
    static bool Draws(const Renderer& renderer);
    void Queue(QuadQueue& queue, GlTextures& textures, const Renderer& renderer, ToClip toClip);

private:
    std::vector<ParticleQuad> quads_;
};

}  // namespace Engine
