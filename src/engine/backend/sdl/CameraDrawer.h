#pragma once
// Queues what one camera sees on the quad queue: the mesh, sprite, skeleton, particle and trail renderers
// and the world canvases on its layers, in the draw order (sorting layer, then sorting order, higher on
// top; sorting groups as units), each with its material's look.
// Every corner goes through the camera's own view mapping, so the drawing agrees with its picking. Debug
// lines go through the same mapping as quads a couple of pixels wide.

#include <string_view>
#include <vector>

#include "engine/backend/sdl/DrawOrder.h"
#include "engine/backend/sdl/GlTextures.h"
#include "engine/backend/sdl/ParticleDrawer.h"
#include "engine/backend/sdl/QuadQueue.h"
#include "engine/backend/sdl/UIListDrawer.h"
#include "engine/math/Vector2.h"
#include "engine/render/DebugLines.h"
#include "engine/runtime/Platform.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace Engine {

class Camera;
class Canvas;
class Material;
class MeshRenderer;
class Renderer;
class SpriteRenderer;
class SkeletonRenderer;
class World;

class CameraDrawer {
public:
    CameraDrawer(QuadQueue& queue, GlTextures& textures, UIListDrawer& ui)
        : queue_(queue), textures_(textures), ui_(ui) {}

    // With a replacement, every renderer draws with its look instead of its own material's and world
    // canvases, which have no shape of their own to give it, are left out; with a tag, only renderers and
    // canvases of objects with that tag are drawn.
    void Queue(World& world, const Camera& camera, const Material* replacement = nullptr,
               std::string_view tag = {});
    // `pixels`: the screen's size, which the lines' width is measured in.
    void QueueLines(const Camera& camera, const DebugLines& lines, Resolution pixels);

private:
    void QueueMesh(const Camera& camera, const MeshRenderer& renderer);
    void QueueSprite(const Camera& camera, const SpriteRenderer& renderer);
    void QueueSkeleton(const Camera& camera, const SkeletonRenderer& renderer);
    void QueueCanvas(const Camera& camera, const Canvas& canvas);
    void Gather(World& world, const Camera& camera, std::string_view tag);

    const Material* LookOf(const Material* own) const { return replacement_ ? replacement_ : own; }

    QuadQueue& queue_;
    GlTextures& textures_;
    UIListDrawer& ui_;
    std::vector<Vector2> clip_;
    std::vector<bool> inFront_;
    // What the camera draws this time, renderers first, then canvases, and their entries to sort.
    std::vector<const Renderer*> renderers_;
    std::vector<const Canvas*> canvases_;
    std::vector<DrawOrder::Entry> entries_;
    DrawOrder order_;
    std::vector<SkeletonQuad> skeletonQuads_;
    ParticleDrawer particles_;
    const Material* replacement_ = nullptr;  // during Queue
};

}  // namespace Engine
