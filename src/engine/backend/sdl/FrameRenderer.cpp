#include "engine/backend/sdl/FrameRenderer.h"

#include <algorithm>
#include <optional>

#include "engine/backend/sdl/CanvasDrawer.h"
#include "engine/physics/Camera.h"
#include "engine/render/LedScreenFilter.h"
#include "engine/render/ScreenTransition.h"
#include "engine/render/ScreenWipe.h"
#include "engine/render/TransitionImage.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIRoot.h"

namespace Engine {

namespace {
const Rect kWholeTexture{0, 0, 1, 1};
}  // namespace

Result<std::unique_ptr<FrameRenderer>> FrameRenderer::Create(DrawPrograms programs) {
    auto batcher = QuadBatcher::Create(programs);
    if (!batcher) return Error{"the drawing shaders do not build: " + batcher.error()};
    return std::unique_ptr<FrameRenderer>(new FrameRenderer(std::move(batcher.value())));
}

void FrameRenderer::Draw(World& world, const DebugLines& lines, Resolution pixels) {
    glViewport(0, 0, pixels.width, pixels.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    if (pixels.width <= 0 || pixels.height <= 0) {
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }

    auto cameras = world.FindObjectsOfType<Camera>();
    std::erase_if(cameras, [](const Camera* c) { return !c->Enabled(); });
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    for (const Camera* camera : cameras) cameras_.Queue(world, *camera);
    for (const Camera* camera : cameras) cameras_.QueueLines(*camera, lines, pixels);
    for (const UIRoot* root : world.FindObjectsOfType<UIRoot>())
        if (root->Enabled()) ui_.Queue(root->GetDrawList());
    QueueCanvases(world, ui_);
    for (const ScreenTransition* transition : world.FindObjectsOfType<ScreenTransition>())
        if (transition->Enabled()) QueueOverlay(*transition, pixels);

    glyphs_.Upload();
    if (!ScreenCovered()) glClear(GL_COLOR_BUFFER_BIT);
    batcher_->Flush(queue_, pixels);
    DrawFilters(world, pixels);
    textures_.Sweep();
}

void FrameRenderer::DrawFilters(World& world, Resolution pixels) {
    const float w = static_cast<float>(pixels.width), h = static_cast<float>(pixels.height);
    const DrawCorners screen{Vector2{0, 0}, Vector2{0, h}, Vector2{w, h}, Vector2{w, 0}};
    // The copy's rows run from the bottom, so its first row goes to the screen's bottom edge.
    const Rect bottomUp{0, 1, 1, -1};
    for (const LedScreenFilter* filter : world.FindObjectsOfType<LedScreenFilter>()) {
        if (!filter->Enabled() || filter->fade <= 0) continue;
        QuadState state;  // corners in pixels from the bottom left
        state.scale = {2.0f / w, 2.0f / h};
        state.offset = {-1.0f, -1.0f};
        state.look = QuadLook::Led;
        state.amount = filter->fade;
        state.cell = filter->size;
        queue_.SetState(state);
        queue_.Quad(frameCopy_.Take(pixels), screen, bottomUp, Color::White());
        batcher_->Flush(queue_, pixels);
    }
}

bool FrameRenderer::ScreenCovered() const {
    const std::optional<GLuint> cover = queue_.ScreenCover();
    return cover && (*cover == QuadQueue::kWhite || textures_.Opaque(*cover));
}

void FrameRenderer::QueueOverlay(const ScreenTransition& transition, Resolution pixels) {
    const SceneObject* overlay = transition.Overlay();
    if (!overlay || !overlay->ActiveInHierarchy()) return;
    const float w = static_cast<float>(pixels.width), h = static_cast<float>(pixels.height);
    QuadState state;  // corners in pixels from the bottom left
    state.scale = {2.0f / w, 2.0f / h};
    state.offset = {-1.0f, -1.0f};
    const TransitionLook& look = transition.Shown();
    const GLuint texture = look.texture ? textures_.Get(look.texture) : QuadQueue::kWhite;
    const DrawCorners screen{Vector2{0, 0}, Vector2{0, h}, Vector2{w, h}, Vector2{w, 0}};
    Color color = look.color;
    if (dynamic_cast<const ScreenWipe*>(&transition)) {
        state.look = QuadLook::Wipe;
        state.amount = transition.Amount();
    } else {
        color.a *= transition.Amount();
    }
    queue_.SetState(state);
    // A mask that cannot be drawn leaves the screen as it is rather than covered in white.
    if (texture || !look.texture) queue_.Quad(texture, screen, kWholeTexture, color);

    state.look = QuadLook::Tinted;
    queue_.SetState(state);
    for (const TransitionImage* image : overlay->GetComponentsInChildren<TransitionImage>()) {
        if (!image->Enabled()) continue;
        const GLuint picture = image->texture ? textures_.Get(image->texture) : QuadQueue::kWhite;
        if (!picture && image->texture) continue;
        const Vector2 min{(w - image->size.x) * 0.5f, (h - image->size.y) * 0.5f};
        const Vector2 max = min + image->size;
        queue_.Quad(picture, {min, Vector2{min.x, max.y}, max, Vector2{max.x, min.y}}, kWholeTexture,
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
