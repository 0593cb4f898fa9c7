#pragma once
// Draws one frame of the running world: every enabled camera in ascending depth with the renderers on
// its layers, the frame's debug lines over them through each camera, then every UI root's draw list,
// then the screen transitions' overlays above everything. All of it goes through one quad queue and is
// drawn at the end; the screen is cleared first unless the frame's first quad hides all of it. Camera
// filters then redraw the finished frame through their look, each from a copy of it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/backend/sdl/CameraDrawer.h"
#include "engine/backend/sdl/FrameCopy.h"
#include "engine/backend/sdl/GlTextures.h"
#include "engine/backend/sdl/GlyphAtlas.h"
#include "engine/backend/sdl/QuadBatcher.h"
#include "engine/backend/sdl/QuadQueue.h"
#include "engine/backend/sdl/UIListDrawer.h"
#include "engine/core/Result.h"
#include "engine/runtime/Platform.h"

namespace Engine {

class DebugLines;
class ScreenTransition;
class World;

class FrameRenderer {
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

private:
    explicit FrameRenderer(std::unique_ptr<QuadBatcher> batcher)
        : batcher_(std::move(batcher)), ui_(queue_, textures_, glyphs_), cameras_(queue_, textures_) {}
    void QueueOverlay(const ScreenTransition& transition, Resolution pixels);
    bool ScreenCovered() const;
    void DrawFilters(World& world, Resolution pixels);

    std::unique_ptr<QuadBatcher> batcher_;
    QuadQueue queue_;
    GlTextures textures_;
    GlyphAtlas glyphs_;
    UIListDrawer ui_;
    CameraDrawer cameras_;
    FrameCopy frameCopy_;
};

}  // namespace Engine
