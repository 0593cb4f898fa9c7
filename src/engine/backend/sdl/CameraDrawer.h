#pragma once
// Queues what one camera sees on the quad queue: the mesh, sprite, skeleton, particle and trail renderers
// on its layers, by sorting layer, then sorting order (higher on top), each with its material's look.
// Every corner goes through the camera's own view mapping, so the drawing agrees with its picking. Debug
// lines go through the same mapping as quads a couple of pixels wide.

#include <string_view>
#include <vector>

#include "engine/backend/sdl/GlTextures.h"
#include "engine/backend/sdl/ParticleDrawer.h"
#include "engine/backend/sdl/QuadQueue.h"
#include "engine/math/Vector2.h"
#include "engine/render/DebugLines.h"
#include "engine/runtime/Platform.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace Engine {

class Camera;
class Material;
class MeshRenderer;
class Renderer;
class SpriteRenderer;
class SkeletonRenderer;
class World;

class CameraDrawer {
public:
    CameraDrawer(QuadQueue& queue, GlTextures& textures) : queue_(queue), textures_(textures) {}

    // With a replacement, every renderer draws with its look instead of its own material's; with a tag,
    // only renderers of objects with that tag are drawn.
    void Queue(World& world, const Camera& camera, const Material* replacement = nullptr,
               std::string_view tag = {});
    // `pixels`: the screen's size, which the lines' width is measured in.
    void QueueLines(const Camera& camera, const DebugLines& lines, Resolution pixels);

private:
    void QueueMesh(const Camera& camera, const MeshRenderer& renderer);
    void QueueSprite(const Camera& camera, const SpriteRenderer& renderer);
    void QueueSkeleton(const Camera& camera, const SkeletonRenderer& renderer);

    const Material* LookOf(const Material* own) const { return replacement_ ? replacement_ : own; }

    struct Sorted {
        int layer;
        const Renderer* renderer;
    };

    QuadQueue& queue_;
    GlTextures& textures_;
    std::vector<Vector2> clip_;
    std::vector<bool> inFront_;
    std::vector<Sorted> sorted_;
    std::vector<SkeletonQuad> skeletonQuads_;
    ParticleDrawer particles_;
    const Material* replacement_ = nullptr;  // during Queue
};

}  // namespace Engine
