/*
 * Turns a camera's view of the world into quads in clip space. Queue gathers the visible renderers
 * and world canvases, sorts them together and sends each to the method for its kind; those methods
 * map corners through ToClip and pass them to the shared quad queue. The lists and scratch vectors
 * are members refilled on each use, so their memory is reused. QueueLines works apart from the
 * sorting and adds debug lines in the order they are listed.
 */
#include "engine/backend/sdl/CameraDrawer.h"

#include <algorithm>
#include <array>

#include "engine/backend/sdl/MaterialLook.h"
#include "engine/physics/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/ui/canvas/Canvas.h"

namespace Engine {

namespace {

const Rect kWholeTexture{0, 0, 1, 1};
constexpr float kLinePixels = 2;

// A world point in clip space, and whether it lies between the camera's planes.
struct ClipPoint {
    Vector2 at;
    bool inFront;
};

// Viewport coordinates run from 0 to 1 and clip space from -1 to 1, so the viewport point (0.5, 1)
// becomes (0, 1). Depth serves only for the test against the planes and is not passed on.
ClipPoint ToClip(const Camera& camera, const Vector3& world) {
    const Vector3 view = camera.WorldToViewportPoint(world);
    return {{view.x * 2.0f - 1.0f, view.y * 2.0f - 1.0f},
            view.z >= camera.NearClipPlane() && view.z <= camera.FarClipPlane()};
}

}  // namespace

void CameraDrawer::Gather(World& world, const Camera& camera, std::string_view tag) {
    // An empty tag lets every object through. The culling mask has one bit per layer: an object on
    // layer 5 needs the bit of value 32.
    const auto seen = [&](const Component& c) {
        const SceneObject& o = c.GetSceneObject();
        return c.Enabled() && (tag.empty() || o.Tag() == tag) &&
               (camera.CullingMask() & (1 << o.Layer())) != 0;
    };
    renderers_.clear();
    for (const Renderer* r : world.FindObjectsOfType<Renderer>()) {
        // The kinds accepted here must match the branches in Queue, whose last one casts to
        // MeshRenderer unchecked. A mesh without a material is dropped here, which lets QueueMesh
        // read its colour without a test.
        const bool drawable = dynamic_cast<const SpriteRenderer*>(r) ||
                              dynamic_cast<const SkeletonRenderer*>(r) || ParticleDrawer::Draws(*r) ||
                              (dynamic_cast<const MeshRenderer*>(r) && r->material);
        if (drawable && seen(*r)) renderers_.push_back(r);
    }
    canvases_.clear();
    if (!replacement_)
        for (const Canvas* c : world.FindObjectsOfType<Canvas>())
            if (c->RenderMode() == CanvasRenderMode::WorldSpace && seen(*c)) canvases_.push_back(c);
    // Layer names are looked up once per unit, not once per comparison.
    entries_.clear();
    // Entries follow renderers_ and then canvases_, because Queue maps a sorted index back to its
    // list by position.
    for (const Renderer* r : renderers_)
        entries_.push_back(
            {&r->GetSceneObject(), SortingLayers::Order(r->sortingLayerName), r->sortingOrder});
    for (const Canvas* c : canvases_)
        entries_.push_back(
            {&c->GetSceneObject(), SortingLayers::Order(c->SortingLayerName()), c->SortingOrder()});
}

void CameraDrawer::Queue(World& world, const Camera& camera, const Material* replacement,
                         std::string_view tag) {
    // Set before Gather, which leaves the canvases out when there is a replacement.
    replacement_ = replacement;
    Gather(world, camera, tag);
    for (const uint32_t index : order_.Sort(entries_)) {
        // With 3 renderers and 2 canvases, index 4 is the second canvas.
        if (index >= renderers_.size()) {
            QueueCanvas(camera, *canvases_[index - renderers_.size()]);
            continue;
        }
        const Renderer* renderer = renderers_[index];
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer))
            QueueSprite(camera, *sprite);
        else if (const auto* skeleton = dynamic_cast<const SkeletonRenderer*>(renderer))
            QueueSkeleton(camera, *skeleton);
        else if (ParticleDrawer::Draws(*renderer))
            particles_.Queue(queue_, textures_, camera, *renderer, LookOf(renderer->material.get()));
        else
            QueueMesh(camera, static_cast<const MeshRenderer&>(*renderer));
    }
    // The material belongs to the caller, so the pointer is not kept beyond this call.
    replacement_ = nullptr;
}

void CameraDrawer::QueueMesh(const Camera& camera, const MeshRenderer& renderer) {
    const MeshFilter* filter = renderer.GetSceneObject().GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    queue_.SetState(WithLook({}, LookOf(renderer.material.get()), textures_));  // corners in clip space
    const Mesh& mesh = *filter->mesh;
    const Transform& transform = renderer.GetTransform();
    clip_.clear();
    inFront_.clear();
    for (const Vector3& v : mesh.vertices) {
        const ClipPoint p = ToClip(camera, transform.TransformPoint(v));
        clip_.push_back(p.at);
        inFront_.push_back(p.inFront);
    }
    const auto count = static_cast<int32_t>(clip_.size());
    // Three indices make a triangle; one or two left over at the end are ignored.
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const int32_t a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
        // Indices come from the mesh data, so a triangle pointing outside the vertices is skipped
        // before anything is read with them.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        const auto ia = static_cast<size_t>(a), ib = static_cast<size_t>(b), ic = static_cast<size_t>(c);
        // Triangles are not cut at the planes: one corner outside drops the whole triangle.
        if (!inFront_[ia] || !inFront_[ib] || !inFront_[ic]) continue;
        // A triangle is a quad whose last two corners coincide.
        queue_.Quad(QuadQueue::kWhite, {clip_[ia], clip_[ib], clip_[ic], clip_[ic]}, kWholeTexture,
                    renderer.material->color);
    }
}

void CameraDrawer::QueueSprite(const Camera& camera, const SpriteRenderer& renderer) {
    const Vector2 half = renderer.WorldSize() * 0.5f;
    if (half.x <= 0 || half.y <= 0) return;
    // A picture that cannot be drawn leaves a gap rather than a white block.
    const GLuint texture = textures_.Get(renderer.sprite);
    if (!texture) return;
    const Transform& transform = renderer.GetTransform();
    const std::array<Vector3, 4> local{Vector3{-half.x, -half.y, 0}, Vector3{-half.x, half.y, 0},
                                       Vector3{half.x, half.y, 0}, Vector3{half.x, -half.y, 0}};
    DrawCorners corners;
    for (size_t i = 0; i < local.size(); ++i) {
        const ClipPoint p = ToClip(camera, transform.TransformPoint(local[i]));
        if (!p.inFront) return;
        corners[i] = p.at;
    }
    // A flip runs the picture's coordinates the other way across the same corners.
    const Rect shown = renderer.TextureRect();
    // A flipped axis starts at the far edge with a negative size: x 0.25 and width 0.5 become x
    // 0.75 and width -0.5.
    const Rect uv{renderer.flipX ? shown.x + shown.width : shown.x,
                  renderer.flipY ? shown.y + shown.height : shown.y,
                  renderer.flipX ? -shown.width : shown.width, renderer.flipY ? -shown.height : shown.height};
    const Material* material = renderer.material.get();
    queue_.SetState(WithLook({}, LookOf(material), textures_));
    // A replacement changes the look only; the tint still comes from the sprite and its own
    // material.
    queue_.Quad(texture, corners, uv, material ? renderer.color * material->color : renderer.color);
}

void CameraDrawer::QueueSkeleton(const Camera& camera, const SkeletonRenderer& renderer) {
    skeletonQuads_.clear();
    renderer.AppendQuads(skeletonQuads_);
    for (const SkeletonQuad& quad : skeletonQuads_) {
        // A page whose picture cannot be drawn leaves its slots out rather than white.
        const GLuint texture = quad.material ? textures_.Get(quad.material->GetTexture("_MainTex")) : 0;
        // This also covers a quad without a material, so the lines below may dereference it.
        if (!texture) continue;
        DrawCorners corners;
        bool inFront = true;
        for (size_t i = 0; i < quad.corners.size() && inFront; ++i) {
            // The corners are used as world points, with no transform of the renderer applied.
            const ClipPoint p = ToClip(camera, quad.corners[i]);
            inFront = p.inFront;
            corners[i] = p.at;
        }
        if (!inFront) continue;
        // Set for each quad, as the materials may differ within one skeleton.
        queue_.SetState(WithLook({}, LookOf(quad.material), textures_));
        queue_.Quad(texture, corners, quad.uv, quad.color * quad.material->color);
    }
}

void CameraDrawer::QueueCanvas(const Camera& camera, const Canvas& canvas) {
    const Transform& plane = canvas.GetTransform();
    // The callback maps the corners in place from the canvas's plane to clip space, and returns
    // false as soon as one lies outside the camera's planes.
    ui_.Queue(canvas.GetDrawList(), [&](DrawCorners& corners) {
        for (Vector2& corner : corners) {
            const ClipPoint p = ToClip(camera, plane.TransformPoint({corner.x, corner.y, 0}));
            if (!p.inFront) return false;
            corner = p.at;
        }
        return true;
    });
}

void CameraDrawer::QueueLines(const Camera& camera, const DebugLines& lines, Resolution pixels) {
    if (lines.Lines().empty() || pixels.width <= 0 || pixels.height <= 0) return;
    queue_.SetState({});  // corners in clip space
    // Half the width across the line, measured in pixels and brought back to clip space.
    const Vector2 toPixels{static_cast<float>(pixels.width) * 0.5f, static_cast<float>(pixels.height) * 0.5f};
    for (const DebugLine& line : lines.Lines()) {
        const ClipPoint from = ToClip(camera, line.from), to = ToClip(camera, line.to);
        if (!from.inFront || !to.inFront) continue;
        // Measured in pixels because clip units differ in size across and down on a screen that is
        // not square, which would make the width depend on the line's direction.
        const Vector2 along{(to.at.x - from.at.x) * toPixels.x, (to.at.y - from.at.y) * toPixels.y};
        const float length = along.Magnitude();
        // Ends that fall on the same spot give no direction, and the division below would be by
        // zero.
        if (length <= 0) continue;
        const float half = kLinePixels * 0.5f / length;
        const Vector2 across{-along.y * half / toPixels.x, along.x * half / toPixels.y};
        queue_.Quad(QuadQueue::kWhite, {from.at - across, from.at + across, to.at + across, to.at - across},
                    kWholeTexture, line.color);
    }
}

}  // namespace Engine
