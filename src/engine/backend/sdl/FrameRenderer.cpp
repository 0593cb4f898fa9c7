/*
 * Turns the world into GL draws by filling one quad queue and emptying it into whichever
 * framebuffer output_ names. Draw sets output_ to the screen, queues cameras, lines, UI and
 * overlays back to front, and flushes early only where something must read or cover what is
 * already drawn. DrawCamera and RunEffects point output_ or the bound framebuffer elsewhere for a
 * while and put them back before returning, which lets an effect call RenderCamera or Blit in the
 * middle of a frame. The flags drawing_ and cleared_ tell those calls whether a frame is under way
 * and whether its screen has had its first clear.
 */
#include "engine/backend/sdl/FrameRenderer.h"

#include <algorithm>
#include <optional>

#include "engine/backend/sdl/CanvasDrawer.h"
#include "engine/backend/sdl/FilterShaders.h"
#include "engine/physics/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/LedScreenFilter.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenTransition.h"
#include "engine/render/ScreenWipe.h"
#include "engine/render/TransitionImage.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/events/UICamera.h"

namespace Engine {

namespace {
const Rect kWholeTexture{0, 0, 1, 1};
}  // namespace

// Needs a current GL context, since the batcher is built here; if that fails, its message is
// passed on and no renderer exists.
Result<std::unique_ptr<FrameRenderer>> FrameRenderer::Create(DrawPrograms programs) {
    auto batcher = QuadBatcher::Create(programs);
    if (!batcher) return Error{"the drawing shaders do not build: " + batcher.error()};
    return std::unique_ptr<FrameRenderer>(new FrameRenderer(std::move(batcher.value())));
}

void FrameRenderer::PrepareState() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha uses GL_ONE for the source so that coverage adds up properly in off-screen targets:
    // alpha 0.5 drawn on a clear texel gives 0.5, where GL_SRC_ALPHA would give 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void FrameRenderer::Draw(World& world, const DebugLines& lines, Resolution pixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, pixels.width, pixels.height);
    PrepareState();
    // Opaque black is the clear colour FlushPending relies on; code that clears with another
    // colour sets this one back.
    glClearColor(0, 0, 0, 1);
    // With no area there is nothing to scale to, and the overlay and filter code divides by both
    // sides. This returns before drawing_ is set, so no frame is left open.
    if (pixels.width <= 0 || pixels.height <= 0) {
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    output_ = {0, pixels};
    drawing_ = true;
    cleared_ = false;

    auto cameras = world.FindObjectsOfType<Camera>();
    std::erase_if(cameras, [](const Camera* c) { return !c->Enabled(); });
    // A stable sort keeps cameras of equal depth in the order they were found, so their overlap
    // does not change from frame to frame through sorting.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    for (Camera* camera : cameras) {
        // The fill comes before DrawCamera, so that a camera with effects copies a frame that
        // already has its background.
        if (!camera->targetTexture && camera->FillsView()) ClearScreen(camera->BackgroundColor());
        if (camera->targetTexture || !EffectsOn(camera->GetSceneObject()).empty())
            DrawCamera(world, *camera, nullptr, {});
        else
            cameras_.Queue(world, *camera);
    }
    // Lines are queued after the last camera, so that no later camera's fill or quads hide them.
    for (const Camera* camera : cameras) cameras_.QueueLines(*camera, lines, pixels);
    for (const UIRoot* root : world.FindObjectsOfType<UIRoot>())
        if (root->Enabled()) ui_.Queue(root->GetDrawList());
    QueueCanvases(world, ui_);
    DrawUIEffects(world);
    // Transitions are queued after the UI effects have run, which leaves the overlays untouched by
    // those effects.
    for (const ScreenTransition* transition : world.FindObjectsOfType<ScreenTransition>())
        if (transition->Enabled()) QueueOverlay(*transition, pixels);

    glyphs_.Upload();
    FlushPending();
    DrawFilters(world, pixels);
    drawing_ = false;
    // Sweeping waits until the last flush, because queued quads name textures by GL id and must
    // not outlive them.
    textures_.Sweep();
    targets_.Sweep();
}

void FrameRenderer::FlushPending() {
    glBindFramebuffer(GL_FRAMEBUFFER, output_.framebuffer);
    glViewport(0, 0, output_.size.width, output_.size.height);
    // Only the first flush of a frame onto the screen may clear it; a later clear would wipe what
    // was drawn. The flag is set even when the clear is skipped, as the covering quad then takes
    // its place.
    if (drawing_ && !cleared_ && output_.framebuffer == 0) {
        cleared_ = true;
        if (!ScreenCovered()) glClear(GL_COLOR_BUFFER_BIT);
    }
    batcher_->Flush(queue_, output_.size);
}

void FrameRenderer::ClearScreen(Color color) {
    // What the cameras before this one queued is drawn first, so that the clear covers it.
    FlushPending();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0, 0, 0, 1);
}

std::vector<ImageEffect*> FrameRenderer::EffectsOn(const SceneObject& object) {
    auto effects = object.GetComponents<ImageEffect>();
    std::erase_if(effects, [](const ImageEffect* e) { return !e->Enabled(); });
    return effects;
}

// Works both inside Draw, where output_ already names the current output, and on its own, where
// the output is first set to the screen at the camera's pixel size. With a target texture that
// size stays zero, since DrawCamera takes the size from the target.
void FrameRenderer::RenderCamera(Camera& camera, std::string_view replacementShader, std::string_view tag) {
    if (!drawing_) {
        const Vector2 screen = camera.targetTexture ? Vector2{} : camera.PixelSize();
        output_ = {0, {static_cast<int>(screen.x), static_cast<int>(screen.y)}};
        PrepareState();
    }
    if (replacementShader.empty()) {
        DrawCamera(camera.GetSceneObject().GetWorld(), camera, nullptr, tag);
        return;
    }
    // This material lives only for the call, which is enough because DrawCamera flushes what it
    // queues before it returns.
    const Material replacement{std::string(replacementShader)};
    DrawCamera(camera.GetSceneObject().GetWorld(), camera, &replacement, tag);
}

void FrameRenderer::DrawCamera(World& world, Camera& camera, const Material* replacement,
                               std::string_view tag) {
    // Earlier quads belong to the old output and lie beneath this camera, so they are drawn before
    // anything is redirected.
    FlushPending();
    const Output frame = output_;
    const auto effects = EffectsOn(camera.GetSceneObject());
    // OnPreRender runs while output_ still names the frame, so a camera rendered from it returns
    // to the right place and its result is there before this one draws.
    for (ImageEffect* effect : effects) effect->OnPreRender();

    Output out = frame;
    if (camera.targetTexture) {
        const GlTarget target = targets_.Get(*camera.targetTexture);
        out = {target.framebuffer, target.size};
    }
    if (out.size.width <= 0 || out.size.height <= 0) return;
    // Set for the effects' sake: a Blit without a destination writes to output_, so the last
    // effect lands in the camera's target or on the frame.
    output_ = out;
    std::shared_ptr<RenderTexture> drawn;
    Output into = out;
    if (!effects.empty()) {
        drawn = RenderTexture::GetTemporary(out.size.width, out.size.height);
        const GlTarget target = targets_.Get(*drawn);
        into = {target.framebuffer, target.size};
        // A camera drawing onto the frame draws over what is there; its effects see both.
        if (!camera.targetTexture) CopyOutputInto(*drawn);
    }
    // CopyOutputInto leaves output_ bound, so the drawing target has to be bound after it.
    glBindFramebuffer(GL_FRAMEBUFFER, into.framebuffer);
    glViewport(0, 0, into.size.width, into.size.height);
    if (camera.targetTexture) {
        // Targets start fully transparent, as storage from the pool still holds its former pixels;
        // the black is then restored for FlushPending.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(0, 0, 0, 1);
    }
    // A camera that only carries filters sees no layer; its renderers need not be sorted out.
    if (camera.CullingMask() != 0) cameras_.Queue(world, camera, replacement, tag);
    // Flushed directly, since FlushPending would draw into output_ and bypass the texture the
    // effects read.
    batcher_->Flush(queue_, into.size);
    if (drawn) RunEffects(effects, std::move(drawn));
    output_ = frame;
    glBindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
    glViewport(0, 0, frame.size.width, frame.size.height);
}

// Gathers the effects of all enabled UI cameras into one chain over a single copy, so the second
// camera's effects read the result of the first's.
void FrameRenderer::DrawUIEffects(World& world) {
    std::vector<ImageEffect*> effects;
    for (const UICamera* camera : world.FindObjectsOfType<UICamera>()) {
        if (!camera->Enabled()) continue;
        const auto own = EffectsOn(camera->GetSceneObject());
        effects.insert(effects.end(), own.begin(), own.end());
    }
    if (effects.empty()) return;
    // The copy below sees only what has reached the framebuffer, so the queued UI must be drawn
    // first.
    FlushPending();
    for (ImageEffect* effect : effects) effect->OnPreRender();
    auto frame = RenderTexture::GetTemporary(output_.size.width, output_.size.height);
    CopyOutputInto(*frame);
    RunEffects(effects, std::move(frame));
}

// Chains effects through temporaries. With three, the first reads the source and writes a
// temporary, the second reads that and writes another, and the third gets a null destination.
// Moving the destination into source drops this function's hold on the texture just read. An empty
// list would lose the source's picture, so callers check for it.
void FrameRenderer::RunEffects(const std::vector<ImageEffect*>& effects,
                               std::shared_ptr<RenderTexture> source) {
    for (size_t i = 0; i < effects.size(); ++i) {
        const bool last = i + 1 == effects.size();
        auto destination = last ? nullptr : RenderTexture::GetTemporary(source->Width(), source->Height());
        effects[i]->OnRenderImage(*source, destination.get());
        if (!last) source = std::move(destination);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, output_.framebuffer);
    glViewport(0, 0, output_.size.width, output_.size.height);
}

// Reads the framebuffer, not the queue, so callers flush first. It leaves output_ bound for both
// reading and drawing.
void FrameRenderer::CopyOutputInto(const RenderTexture& texture) {
    const GlTarget target = targets_.Get(texture);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, output_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
    glBlitFramebuffer(0, 0, output_.size.width, output_.size.height, 0, 0, target.size.width,
                      target.size.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, output_.framebuffer);
}

void FrameRenderer::Blit(const RenderTexture* source, RenderTexture* destination, const Material* material,
                         int pass) {
    // Two nulls do not count as the same texture. The recursion ends after one step, as the copy
    // differs from both ends.
    if (source && source == destination) {
        // A pass cannot read the texture it writes.
        auto copy = RenderTexture::GetTemporary(source->Width(), source->Height());
        Blit(source, copy.get(), nullptr, 0);
        Blit(copy.get(), destination, material, pass);
        return;
    }
    // Without a source the pass gets texture 0 and a size of 1x1.
    PassBlitter::Surface from{0, {1, 1}};
    if (source) {
        const GlTarget s = targets_.Get(*source);
        from = {s.color, s.size};
    }
    Output to = output_;
    if (destination) {
        const GlTarget d = targets_.Get(*destination);
        to = {d.framebuffer, d.size};
    }
    if (to.size.width <= 0 || to.size.height <= 0) return;
    blitter_.Blit(from, to.framebuffer, to.size, material, pass);
}

bool FrameRenderer::ShaderSupported(std::string_view shader) const {
    return FilterPassSource(shader, 0) != nullptr;
}

void FrameRenderer::DrawFilters(World& world, Resolution pixels) {
    // FrameCopy reads from the bound framebuffer, so the screen must be bound here. Flushing
    // inside the loop lets each filter's copy include the filters before it.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, pixels.width, pixels.height);
    const float w = static_cast<float>(pixels.width), h = static_cast<float>(pixels.height);
    const DrawCorners screen{Vector2{0, 0}, Vector2{0, h}, Vector2{w, h}, Vector2{w, 0}};
    // The copy's rows run from the bottom, so its first row goes to the screen's bottom edge.
    const Rect bottomUp{0, 1, 1, -1};
    for (const LedScreenFilter* filter : world.FindObjectsOfType<LedScreenFilter>()) {
        if (!filter->Enabled() || filter->fade <= 0) continue;
        QuadState state;  // corners in pixels from the bottom left
        // Maps pixels to clip space: at a width of 800 the scale is 0.0025, so x = 0 gives -1 and
        // x = 800 gives 1.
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

// A cover whose texture is not known to be opaque does not count, because stale pixels could show
// through it where the clear was skipped.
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
    // A wipe hands its amount to the shader and keeps its colour; other transitions fade by alpha,
    // so 0.8 at amount 0.5 becomes 0.4.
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
        // Pictures are centred at their own pixel size, not stretched: one 200 wide on an 800 wide
        // screen spans 300 to 500. The transition's amount does not fade their colour.
        const Vector2 min{(w - image->size.x) * 0.5f, (h - image->size.y) * 0.5f};
        const Vector2 max = min + image->size;
        queue_.Quad(picture, {min, Vector2{min.x, max.y}, max, Vector2{max.x, min.y}}, kWholeTexture,
                    image->color);
    }
}

// Reads the framebuffer bound at the time, which is the screen after Draw. Sides of zero or less
// give an empty result without a GL read; 2x3 pixels give 24 bytes.
std::vector<uint8_t> FrameRenderer::ReadPixels(Resolution pixels) const {
    std::vector<uint8_t> out(static_cast<size_t>(std::max(0, pixels.width)) *
                             static_cast<size_t>(std::max(0, pixels.height)) * 4);
    if (out.empty()) return out;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
}

}  // namespace Engine
