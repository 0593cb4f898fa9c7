/*
 * Turns a draw list into calls on the quad queue. Both Queue overloads run the same templates and
 * differ in what takes corners to clip space: the quad state's scale for the screen, or the
 * caller's mapping for a list in the world. QueuePanels sets each panel's state, queues its quads
 * and hands glyph runs to QueueRun, which chooses an effect's offsets and has QueueGlyphs queue
 * each copy. State is set before the quads it applies to, so calls must stay in drawing order.
 */
#include "engine/backend/sdl/UIListDrawer.h"

#include <cmath>

#include "engine/backend/sdl/MaterialLook.h"

namespace Engine {

namespace {

// The screen's lists are placed by the quad state alone.
struct Unmapped {
    bool operator()(DrawCorners&) const { return true; }
};

}  // namespace

void UIListDrawer::Queue(const DrawList& list) {
    if (list.size.x <= 0 || list.size.y <= 0) return;
    // A list 1280 units wide gets an x scale of 2/1280, which takes its right edge at x = 640 to 1
    // in clip space. The check above keeps a zero size out of the divisions.
    QuadState state;
    // Root units have their origin at the screen's centre, y up.
    state.scale = {2.0f / list.size.x, 2.0f / list.size.y};
    QueuePanels(list, state, true, Unmapped{});
}

void UIListDrawer::Queue(const DrawList& list, const ToClip& toClip) {
    QueuePanels(list, QuadState{}, false, toClip);  // corners in clip space
}

// The sources are tried in order: rendered, then drawn, then texture. For a rendered one, a rect
// with y 0.25 and height 0.5 becomes y 0.75 and height -0.5, so it runs from 0.75 down to 0.25.
GLuint UIListDrawer::TextureOf(const DrawQuad& q, Rect& uv) {
    if (q.rendered) {
        // A camera's picture is stored bottom row first; the list's v runs down from the top.
        uv = {uv.x, 1.0f - uv.y, uv.width, -uv.height};
        return targets_.Get(*q.rendered).color;
    }
    return q.drawn ? textures_.Get(q.drawn) : textures_.Get(q.texture);
}

template <class Map>
void UIListDrawer::QueuePanels(const DrawList& list, QuadState state, bool clips, const Map& map) {
    for (const DrawPanel& panel : list.panels) {
        state.clipped = clips && panel.clipped;
        // `state` is reused from panel to panel, so an unclipped one must reset these or it would
        // carry the previous panel's clip.
        state.clip = state.clipped ? panel.clip : Rect{};
        state.softness = state.clipped ? panel.softness : Vector2{};
        // Leading items without a material match the null start value below and so draw with this
        // plain state.
        queue_.SetState(state);
        // Widgets of one material come in runs; the look is read once per run.
        const Material* material = nullptr;
        const uint32_t end =
            std::min<uint32_t>(panel.firstItem + panel.itemCount, static_cast<uint32_t>(list.items.size()));
        for (uint32_t i = panel.firstItem; i < end; ++i) {
            const DrawItem& item = list.items[i];
            if (item.material.get() != material) {
                material = item.material.get();
                // Each look is built from the panel's `state`, not from the look before it, so
                // nothing of one material carries over to the next.
                queue_.SetState(WithLook(state, material, textures_));
            }
            if (item.kind == DrawItem::Kind::Quad) {
                if (item.index >= list.quads.size()) continue;
                const DrawQuad& q = list.quads[item.index];
                DrawCorners corners = q.corners;
                if (!map(corners)) continue;
                if (!q.drawn && !q.texture && !q.rendered) {
                    queue_.Quad(QuadQueue::kWhite, corners, q.uv, q.color);
                    continue;
                }
                // A picture that cannot be drawn leaves a gap rather than a white block.
                Rect uv = q.uv;
                const GLuint texture = TextureOf(q, uv);
                if (texture) queue_.Quad(texture, corners, uv, q.color);
            } else if (item.index < list.runs.size()) {
                QueueRun(list, list.runs[item.index], map);
            }
        }
    }
}

template <class Map>
void UIListDrawer::QueueRun(const DrawList& list, const DrawGlyphRun& run, const Map& map) {
    // The size is rounded to whole pixels and is at least 1: font size 20 at 1.5 pixels per unit
    // asks for 30.
    const int pixels =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(run.fontSize) * list.pixelsPerUnit)));
    const uint32_t face = glyphs_.Face(run.font, pixels, run.bold);
    const Vector2 d = run.effectDistance;
    switch (run.effect) {
        case UILabelEffect::Shadow:
            // With y up, a distance of (1, 1) gives the offset (1, -1), right and down.
            QueueGlyphs(list, run, face, {d.x, -d.y}, &run.effectColor, map);
            break;
        case UILabelEffect::Outline8:
            for (Vector2 o : {Vector2{d.x, 0}, Vector2{-d.x, 0}, Vector2{0, d.y}, Vector2{0, -d.y}})
                QueueGlyphs(list, run, face, o, &run.effectColor, map);
            // Four straight copies are queued by now; the four diagonal ones below make eight.
            [[fallthrough]];
        case UILabelEffect::Outline:
            for (Vector2 o : {Vector2{d.x, d.y}, Vector2{-d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, -d.y}})
                QueueGlyphs(list, run, face, o, &run.effectColor, map);
            break;
        case UILabelEffect::None:
            break;
    }
    // The text itself goes last so that it lies over its effect copies.
    QueueGlyphs(list, run, face, {}, nullptr, map);
}

// `tint`: the effect's colour in place of each glyph's own, keeping the glyph's alpha.
template <class Map>
void UIListDrawer::QueueGlyphs(const DrawList& list, const DrawGlyphRun& run, uint32_t face, Vector2 offset,
                               const Color* tint, const Map& map) {
    const size_t end =
        std::min<size_t>(static_cast<size_t>(run.firstGlyph) + run.glyphCount, list.glyphs.size());
    for (size_t i = run.firstGlyph; i < end; ++i) {
        const DrawGlyph& g = list.glyphs[i];
        const GlyphAtlas::Picture& picture = glyphs_.Find(face, g.code);
        if (!picture.texture) continue;
        DrawCorners corners = g.corners;
        // The offset is in the list's units, so it has to be added before the mapping.
        for (Vector2& c : corners) c = c + offset;
        if (!map(corners)) continue;
        Color color = g.color;
        // The alphas multiply: an effect at 0.5 on a glyph at 0.5 is drawn at 0.25.
        if (tint) color = Color{tint->r, tint->g, tint->b, tint->a * g.color.a};
        queue_.Quad(picture.texture, corners, picture.uv, color);
    }
}

}  // namespace Engine
