#pragma once
// Queues a UI draw list on the quad queue: panels in their order, each with its clip, items in theirs
// with their material's look; glyph runs from the glyph atlas at the run's size in pixels, label effects
// drawn under the text. A list can also be laid in the world: its corners are then taken through a
// mapping into clip space, and its panels' clips do not apply.

#include <functional>

#include "engine/backend/sdl/GlRenderTargets.h"
#include "engine/backend/sdl/GlTextures.h"
#include "engine/backend/sdl/GlyphAtlas.h"
#include "engine/backend/sdl/QuadQueue.h"
#include "engine/ui/DrawList.h"

namespace Engine {

class UIListDrawer {
public:
    // Moves corners from the list's units into clip space; false leaves the quad out.
    using ToClip = std::function<bool(DrawCorners&)>;

    UIListDrawer(QuadQueue& queue, GlTextures& textures, GlyphAtlas& glyphs, GlRenderTargets& targets)
        : queue_(queue), textures_(textures), glyphs_(glyphs), targets_(targets) {}

    // A list in the UI's root units over the screen.
    void Queue(const DrawList& list);
    void Queue(const DrawList& list, const ToClip& toClip);

private:
    template <class Map>
    void QueuePanels(const DrawList& list, QuadState state, bool clips, const Map& map);
    template <class Map>
    void QueueRun(const DrawList& list, const DrawGlyphRun& run, const Map& map);
    template <class Map>
    void QueueGlyphs(const DrawList& list, const DrawGlyphRun& run, uint32_t face, Vector2 offset,
                     const Color* tint, const Map& map);
    // 0 for a texture that cannot be drawn; `uv` is turned for storage kept bottom row first.
    GLuint TextureOf(const DrawQuad& quad, Rect& uv);

    QuadQueue& queue_;
    GlTextures& textures_;
    GlyphAtlas& glyphs_;
    GlRenderTargets& targets_;
};

}  // namespace Engine
