#pragma once
// Queues a UI draw list on the quad queue: panels in their order, each with its clip, items in theirs
// with their material's look; glyph runs from the glyph atlas at the run's size in pixels, label effects
// drawn under the text.

#include "engine/backend/sdl/GlTextures.h"
#include "engine/backend/sdl/GlyphAtlas.h"
#include "engine/backend/sdl/QuadQueue.h"
#include "engine/ui/DrawList.h"

namespace Engine {

class UIListDrawer {
public:
    UIListDrawer(QuadQueue& queue, GlTextures& textures, GlyphAtlas& glyphs)
        : queue_(queue), textures_(textures), glyphs_(glyphs) {}

    void Queue(const DrawList& list);

private:
    void QueueRun(const DrawList& list, const DrawGlyphRun& run);
    void QueueGlyphs(const DrawList& list, const DrawGlyphRun& run, uint32_t face, Vector2 offset,
                     const Color* tint);

    QuadQueue& queue_;
    GlTextures& textures_;
    GlyphAtlas& glyphs_;
};

}  // namespace Engine
