#pragma once
// Draws the live particles of the ParticleSystem on its object, each a quad of its size and colour facing
// the camera (the x-y plane), or stretched along its flight.

#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/render/ParticleFieldCheck.h"
#include "engine/render/ParticleQuad.h"
#include "engine/render/Renderer.h"

namespace Engine {

enum class ParticleRenderMode : int32_t {
    Billboard = 0,  // square, upright
    Stretch = 1,    // lengthScale times as long as wide, its top towards where the particle flies
};
const ClassInfo& ReflectEnum(ParticleRenderMode);

class ParticleSystemRenderer final : public Renderer {
public:
    // Template fields: the renderer's, and texture, renderMode, lengthScale.
    static const ClassInfo& StaticClass();

    // The quads of the live particles, oldest first; none without a particle system on the object.
    void AppendQuads(std::vector<ParticleQuad>& out) const;

    // Null: the material's "_MainTex", else plain white.
    std::shared_ptr<Texture> texture;
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    float lengthScale = 2.0f;

private:
    mutable ParticleFieldCheck check_{"ParticleSystemRenderer"};
};

}  // namespace Engine
