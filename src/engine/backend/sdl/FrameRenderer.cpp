#include "engine/backend/sdl/FrameRenderer.h"

#include <algorithm>

#include "engine/physics/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenTransition.h"
#include "engine/render/ScreenWipe.h"
#include "engine/render/TransitionImage.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/UIRoot.h"

namespace Engine {

namespace {
const Rect kWholeTexture{0, 0, 1, 1};
}  // namespace

Result<std::unique_ptr<FrameRenderer>> FrameRenderer::Create() {
    auto batcher = QuadBatcher::Create();
    if (!batcher) return Error{"the drawing shaders do not build: " + batcher.error()};
    return std::unique_ptr<FrameRenderer>(new FrameRenderer(std::move(batcher.value())));
}

void FrameRenderer::Draw(World& world, Resolution pixels) {
    glViewport(0, 0, pixels.width, pixels.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (pixels.width <= 0 || pixels.height <= 0) return;

    auto cameras = world.FindObjectsOfType<Camera>();
    std::erase_if(cameras, [](const Camera* c) { return !c->Enabled(); });
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    for (const Camera* camera : cameras) QueueCamera(world, *camera);
    for (const UIRoot* root : world.FindObjectsOfType<UIRoot>())
        if (root->Enabled()) ui_.Queue(root->GetDrawList());
    for (const ScreenTransition* transition : world.FindObjectsOfType<ScreenTransition>())
        if (transition->Enabled()) QueueOverlay(*transition, pixels);

    glyphs_.Upload();
    batcher_->Flush();
    textures_.Sweep();
}

// Each vertex goes through the camera's own view mapping, so the drawing agrees with its picking.
void FrameRenderer::QueueCamera(World& world, const Camera& camera) {
    auto renderers = world.FindObjectsOfType<MeshRenderer>();
    std::erase_if(renderers, [&](const MeshRenderer* r) {
        const int layer = r->GetSceneObject().Layer();
        return !r->Enabled() || !r->material || (camera.CullingMask() & (1 << layer)) == 0;
    });
    std::stable_sort(renderers.begin(), renderers.end(), [](const MeshRenderer* a, const MeshRenderer* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    QuadState state;  // corners in clip space
    batcher_->SetState(state);
    std::vector<Vector2> clip;
    std::vector<bool> inFront;
    for (const MeshRenderer* renderer : renderers) {
        const MeshFilter* filter = renderer->GetSceneObject().GetComponent<MeshFilter>();
        if (!filter || !filter->mesh) continue;
        const Mesh& mesh = *filter->mesh;
        const Transform& transform = renderer->GetTransform();
        clip.clear();
        inFront.clear();
        for (const Vector3& v : mesh.vertices) {
            const Vector3 view = camera.WorldToViewportPoint(transform.TransformPoint(v));
            clip.push_back({view.x * 2.0f - 1.0f, view.y * 2.0f - 1.0f});
            inFront.push_back(view.z >= camera.NearClipPlane() && view.z <= camera.FarClipPlane());
        }
        const auto count = static_cast<int32_t>(clip.size());
        for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
            const int32_t a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
            if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
            if (!inFront[static_cast<size_t>(a)] || !inFront[static_cast<size_t>(b)] ||
                !inFront[static_cast<size_t>(c)])
                continue;
            // A triangle is a quad whose last two corners coincide.
            const Vector2 pc = clip[static_cast<size_t>(c)];
            batcher_->Quad(batcher_->White(),
                           {clip[static_cast<size_t>(a)], clip[static_cast<size_t>(b)], pc, pc},
                           kWholeTexture, renderer->material->color);
        }
    }
}

void FrameRenderer::QueueOverlay(const ScreenTransition& transition, Resolution pixels) {
    const SceneObject* overlay = transition.Overlay();
    if (!overlay || !overlay->ActiveInHierarchy()) return;
    const float w = static_cast<float>(pixels.width), h = static_cast<float>(pixels.height);
    QuadState state;  // corners in pixels from the bottom left
    state.scale = {2.0f / w, 2.0f / h};
    state.offset = {-1.0f, -1.0f};
    const TransitionLook& look = transition.Shown();
    const GLuint texture = look.texture ? textures_.Get(look.texture) : batcher_->White();
    const DrawCorners screen{Vector2{0, 0}, Vector2{0, h}, Vector2{w, h}, Vector2{w, 0}};
    Color color = look.color;
    if (dynamic_cast<const ScreenWipe*>(&transition)) {
        state.look = QuadLook::Wipe;
        state.amount = transition.Amount();
    } else {
        color.a *= transition.Amount();
    }
    batcher_->SetState(state);
    if (texture) batcher_->Quad(texture, screen, kWholeTexture, color);

    state.look = QuadLook::Tinted;
    batcher_->SetState(state);
    for (const TransitionImage* image : overlay->GetComponentsInChildren<TransitionImage>()) {
        if (!image->Enabled()) continue;
        const GLuint picture = image->texture ? textures_.Get(image->texture) : batcher_->White();
        if (!picture) continue;
        const Vector2 min{(w - image->size.x) * 0.5f, (h - image->size.y) * 0.5f};
        const Vector2 max = min + image->size;
        batcher_->Quad(picture, {min, Vector2{min.x, max.y}, max, Vector2{max.x, min.y}}, kWholeTexture,
                       image->color);
    }
}

std::vector<uint8_t> FrameRenderer::ReadPixels(Resolution pixels) const {
    std::vector<uint8_t> out(static_cast<size_t>(std::max(0, pixels.width)) *
                             static_cast<size_t>(std::max(0, pixels.height)) * 4);
    if (out.empty()) return out;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
}

}  // namespace Engine
