/*
 * Converts a widget's rectangles and glyphs into root-space entries of the shared draw list. Each
 * quad or glyph run also adds an item holding its kind, its index and the material, so the order
 * of calls is the order of items. BeginGlyphs must come before the first Glyph, which adds to the
 * newest run.
 */
#include "engine/ui/UIDrawSink.h"

namespace Engine {

void UIDrawSink::Quad(const std::shared_ptr<const Texture>& texture, Vector2 min, Vector2 max, const Rect& uv,
                      const Color& color) {
    // The size is read before the push below, so it is the index the new quad will get.
    list_.items.push_back({DrawItem::Kind::Quad, static_cast<uint32_t>(list_.quads.size()), material_});
    list_.quads.push_back({texture, pose_.Corners(min, max), uv, Tinted(color), nullptr, nullptr});
}

void UIDrawSink::DrawnQuad(const std::shared_ptr<const Texture2D>& drawn, Vector2 min, Vector2 max,
                           const Rect& uv, const Color& color) {
    list_.items.push_back({DrawItem::Kind::Quad, static_cast<uint32_t>(list_.quads.size()), material_});
    list_.quads.push_back({nullptr, pose_.Corners(min, max), uv, Tinted(color), drawn, nullptr});
}

void UIDrawSink::RenderedQuad(const std::shared_ptr<const RenderTexture>& rendered, Vector2 min, Vector2 max,
                              const Rect& uv, const Color& color) {
    list_.items.push_back({DrawItem::Kind::Quad, static_cast<uint32_t>(list_.quads.size()), material_});
    list_.quads.push_back({nullptr, pose_.Corners(min, max), uv, Tinted(color), nullptr, rendered});
}

void UIDrawSink::BeginGlyphs(const std::shared_ptr<const Font>& font, int fontSize, bool bold, UILabelEffect effect,
                             const Color& effectColor, Vector2 effectDistance) {
    list_.items.push_back({DrawItem::Kind::Glyphs, static_cast<uint32_t>(list_.runs.size()), material_});
    DrawGlyphRun run;
    run.font = font;
    run.fontSize = fontSize;
    run.bold = bold;
    run.effect = effect;
    run.effectColor = Tinted(effectColor);
    // A distance is a direction, so it is turned and scaled by the pose but not moved by its
    // translation.
    run.effectDistance = pose_.ApplyVector(effectDistance);
    run.firstGlyph = static_cast<uint32_t>(list_.glyphs.size());
    list_.runs.push_back(std::move(run));
}

void UIDrawSink::Glyph(char32_t code, Vector2 min, Vector2 max, const Color& color) {
    list_.glyphs.push_back({code, pose_.Corners(min, max), Tinted(color)});
    // A run is the stretch of glyphs from firstGlyph on, glyphCount long, so its glyphs must stay
    // contiguous.
    ++list_.runs.back().glyphCount;
}

}  // namespace Engine
