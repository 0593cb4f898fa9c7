#include "engine/backend/sdl/ParticleDrawer.h"

#include <optional>

#include "engine/backend/sdl/MaterialLook.h"
#include "engine/physics/Camera.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

// The camera's mapping of world points to clip space. An orthographic camera's is affine, so it is read
// off the camera's own mapping once, around the camera, and thousands of corners then cost a few
// multiplies each; a perspective camera maps every corner itself.
class ViewMapping {
public:
    explicit ViewMapping(const Camera& camera)
        : camera_(camera), affine_(camera.Orthographic()), near_(camera.NearClipPlane()), far_(camera.FarClipPlane()) {
        if (!affine_) return;
        base_ = camera.GetTransform().Position();
        at_ = camera.WorldToViewportPoint(base_);
        x_ = camera.WorldToViewportPoint(base_ + Vector3{1, 0, 0}) - at_;
        y_ = camera.WorldToViewportPoint(base_ + Vector3{0, 1, 0}) - at_;
        z_ = camera.WorldToViewportPoint(base_ + Vector3{0, 0, 1}) - at_;
    }
    std::optional<Vector2> operator()(const Vector3& world) const {
        const Vector3 d = world - base_;
        const Vector3 view = affine_ ? at_ + x_ * d.x + y_ * d.y + z_ * d.z : camera_.WorldToViewportPoint(world);
        if (view.z < near_ || view.z > far_) return std::nullopt;
        return Vector2{view.x * 2.0f - 1.0f, view.y * 2.0f - 1.0f};
    }

private:
    const Camera& camera_;
    bool affine_;
    float near_, far_;
    Vector3 base_, at_, x_, y_, z_;
};

}  // namespace

bool ParticleDrawer::Draws(const Renderer& renderer) {
    return dynamic_cast<const ParticleSystemRenderer*>(&renderer) || dynamic_cast<const TrailRenderer*>(&renderer);
}

void ParticleDrawer::Queue(QuadQueue& queue, GlTextures& textures, const Camera& camera, const Renderer& renderer) {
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
    const ViewMapping toClip(camera);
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
