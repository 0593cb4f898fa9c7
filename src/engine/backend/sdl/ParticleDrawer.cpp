#include "engine/backend/sdl/ParticleDrawer.h"

#include "engine/backend/sdl/MaterialLook.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace Engine {

bool ParticleDrawer::Draws(const Renderer& renderer) {
    return dynamic_cast<const ParticleSystemRenderer*>(&renderer) || dynamic_cast<const TrailRenderer*>(&renderer);
}

void ParticleDrawer::Queue(QuadQueue& queue, GlTextures& textures, const Renderer& renderer, ToClip toClip) {
    quads_.clear();
    std::shared_ptr<Texture> picture;
    if (const auto* particles = dynamic_cast<const ParticleSystemRenderer*>(&renderer)) {
        particles->AppendQuads(quads_);
        picture = particles->texture;
    } else if (const auto* trail = dynamic_cast<const TrailRenderer*>(&renderer)) {
        trail->AppendQuads(quads_);
        picture = trail->texture;
    }
    if (quads_.empty()) return;
    const Material* material = renderer.material.get();
    if (!picture && material) picture = material->GetTexture("_MainTex");
    GLuint texture = QuadQueue::kWhite;
    if (picture) {
        // A picture that cannot be drawn leaves the effect out rather than white.
        texture = textures.Get(picture);
        if (!texture) return;
    }
    const Color tint = material ? material->color : Color::White();
    queue.SetState(WithLook({}, material, textures));  // corners in clip space
    for (const ParticleQuad& quad : quads_) {
        DrawCorners corners;
        bool inFront = true;
        for (size_t i = 0; i < quad.corners.size() && inFront; ++i) {
            const std::optional<Vector2> at = toClip(quad.corners[i]);
            inFront = at.has_value();
            if (at) corners[i] = *at;
        }
        if (inFront) queue.Quad(texture, corners, quad.uv, quad.color * tint);
    }
}

}  // namespace Engine
