#pragma once
// Draws one frame of the running world: every enabled camera in ascending depth with the renderers and
// world canvases on its layers, the frame's debug lines over them through each camera, then every UI
// root's draw list, the screen canvases,
// then the screen transitions' overlays above everything. It goes through one quad queue, drawn in as
// few flushes as the frame allows; the screen is cleared first unless the frame's first quad hides all
// of it. A camera with a target texture or with image effects is drawn off-screen on its own: into its
// target (cleared first), or over a copy of the frame so far, which its effects then work on, the last
// writing the frame. Image effects on a UI camera's object work on the frame with the UI. The LED
// filters then redraw the finished frame through their look, each from a copy of it.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/backend/sdl/CameraDrawer.h"
#include "engine/backend/sdl/FrameCopy.h"
#include "engine/backend/sdl/GlRenderTargets.h"
#include "engine/backend/sdl/GlTextures.h"
#include "engine/backend/sdl/GlyphAtlas.h"
#include "engine/backend/sdl/PassBlitter.h"
#include "engine/backend/sdl/QuadBatcher.h"
#include "engine/backend/sdl/QuadQueue.h"
#include "engine/backend/sdl/UIListDrawer.h"
#include "engine/core/Result.h"
#include "engine/math/Color.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Platform.h"

namespace Engine {

class DebugLines;
class ImageEffect;
class SceneObject;
class ScreenTransition;
class World;

class FrameRenderer final : public RenderDevice {
public:
    // Needs the window's GL context current.
    static Result<std::unique_ptr<FrameRenderer>> Create(DrawPrograms programs = DrawPrograms::ByLook);

    void Draw(World& world, const DebugLines& lines, Resolution pixels);
    // The frame drawn so far, RGBA rows from the bottom.
    std::vector<uint8_t> ReadPixels(Resolution pixels) const;

    QuadQueue& Queue() { return queue_; }
    QuadBatcher& Batcher() { return *batcher_; }
    GlyphAtlas& Glyphs() { return glyphs_; }
    GlTextures& Textures() { return textures_; }
    UIListDrawer& UI() { return ui_; }
    GlRenderTargets& Targets() { return targets_; }
    PassBlitter& Blitter() { return blitter_; }

    void RenderCamera(Camera& camera, std::string_view replacementShader, std::string_view tag) override;
    void Blit(const RenderTexture* source, RenderTexture* destination, const Material* material,
              int pass) override;
    bool ShaderSupported(std::string_view shader) const override;

private:
    // Where the frame being drawn goes: the screen, or the target of the camera drawing by hand.
    struct Output {
        GLuint framebuffer = 0;
        Resolution size;
    };

    explicit FrameRenderer(std::unique_ptr<QuadBatcher> batcher)
        : batcher_(std::move(batcher)),
          ui_(queue_, textures_, glyphs_, targets_),
          cameras_(queue_, textures_, ui_),
          blitter_(textures_, targets_, batcher_->White()) {}
    static void PrepareState();
    void QueueOverlay(const ScreenTransition& transition, Resolution pixels);
    bool ScreenCovered() const;
    void DrawFilters(World& world, Resolution pixels);
    // What is queued, onto the output; the screen is cleared first at the start of a frame.
    void FlushPending();
    // The screen, in the colour a camera fills its view with.
    void ClearScreen(Color color);
    void DrawCamera(World& world, Camera& camera, const Material* replacement, std::string_view tag);
    void DrawUIEffects(World& world);
    // Each effect reads the previous one's result; the last writes the output.
    void RunEffects(const std::vector<ImageEffect*>& effects, std::shared_ptr<RenderTexture> source);
    void CopyOutputInto(const RenderTexture& texture);
    static std::vector<ImageEffect*> EffectsOn(const SceneObject& object);

    std::unique_ptr<QuadBatcher> batcher_;
    QuadQueue queue_;
    GlTextures textures_;
    GlyphAtlas glyphs_;
    GlRenderTargets targets_;
    UIListDrawer ui_;
    CameraDrawer cameras_;
    FrameCopy frameCopy_;
    PassBlitter blitter_;
    Output output_;
    bool drawing_ = false;  // inside Draw
    bool cleared_ = false;  // the screen, this frame
};

}  // namespace Engine
