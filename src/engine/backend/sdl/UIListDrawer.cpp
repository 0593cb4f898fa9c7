#include "engine/backend/sdl/UIListDrawer.h"

#include <cmath>

#include "engine/backend/sdl/MaterialLook.h"

namespace Engine {

void UIListDrawer::Queue(const DrawList& list) {
    if (list.size.x <= 0 || list.size.y <= 0) return;
    QuadState state;
    // Root units have their origin at the screen's centre, y up.
    state.scale = {2.0f / list.size.x, 2.0f / list.size.y};
    for (const DrawPanel& panel : list.panels) {
        state.clipped = panel.clipped;
        state.clip = panel.clipped ? panel.clip : Rect{};
        state.softness = panel.clipped ? panel.softness : Vector2{};
        queue_.SetState(state);
        // Widgets of one material come in runs; the look is read once per run.
        const Material* material = nullptr;
        const uint32_t end =
            std::min<uint32_t>(panel.firstItem + panel.itemCount, static_cast<uint32_t>(list.items.size()));
        for (uint32_t i = panel.firstItem; i < end; ++i) {
            const DrawItem& item = list.items[i];
            if (item.material.get() != material) {
                material = item.material.get();
                queue_.SetState(WithLook(state, material, textures_));
            }
            if (item.kind == DrawItem::Kind::Quad) {
                if (item.index >= list.quads.size()) continue;
                const DrawQuad& q = list.quads[item.index];
                if (!q.drawn && !q.texture) {
                    queue_.Quad(QuadQueue::kWhite, q.corners, q.uv, q.color);
                    continue;
                }
                // A picture that cannot be drawn leaves a gap rather than a white block.
                const GLuint texture = q.drawn ? textures_.Get(q.drawn) : textures_.Get(q.texture);
                if (texture) queue_.Quad(texture, q.corners, q.uv, q.color);
            } else if (item.index < list.runs.size()) {
                QueueRun(list, list.runs[item.index]);
            }
        }
    }
}

void UIListDrawer::QueueRun(const DrawList& list, const DrawGlyphRun& run) {
    const int pixels =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(run.fontSize) * list.pixelsPerUnit)));
    const uint32_t face = glyphs_.Face(run.font, pixels, run.bold);
    const Vector2 d = run.effectDistance;
    switch (run.effect) {
        case UILabelEffect::Shadow:
            QueueGlyphs(list, run, face, {d.x, -d.y}, &run.effectColor);
            break;
        case UILabelEffect::Outline8:
            for (Vector2 o : {Vector2{d.x, 0}, Vector2{-d.x, 0}, Vector2{0, d.y}, Vector2{0, -d.y}})
                QueueGlyphs(list, run, face, o, &run.effectColor);
            [[fallthrough]];
        case UILabelEffect::Outline:
            for (Vector2 o : {Vector2{d.x, d.y}, Vector2{-d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, -d.y}})
                QueueGlyphs(list, run, face, o, &run.effectColor);
            break;
        case UILabelEffect::None:
            break;
    }
    QueueGlyphs(list, run, face, {}, nullptr);
}

// `tint`: the effect's colour in place of each glyph's own, keeping the glyph's alpha.
void UIListDrawer::QueueGlyphs(const DrawList& list, const DrawGlyphRun& run, uint32_t face, Vector2 offset,
                               const Color* tint) {
    const size_t end =
        std::min<size_t>(static_cast<size_t>(run.firstGlyph) + run.glyphCount, list.glyphs.size());
    for (size_t i = run.firstGlyph; i < end; ++i) {
        const DrawGlyph& g = list.glyphs[i];
        const GlyphAtlas::Picture& picture = glyphs_.Find(face, g.code);
        if (!picture.texture) continue;
        DrawCorners corners = g.corners;
        for (Vector2& c : corners) c = c + offset;
        Color color = g.color;
        if (tint) color = Color{tint->r, tint->g, tint->b, tint->a * g.color.a};
        queue_.Quad(picture.texture, corners, picture.uv, color);
    }
}

}  // namespace Engine
