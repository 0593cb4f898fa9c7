/*
 * Turns marked-up text into positioned, coloured glyphs and hands them to a draw sink. Refresh
 * strips the tags, lays out the plain text, aligns each line in the box and stores glyphs relative
 * to the box's centre; it does nothing while the inputs recorded in made_ still match. Fill only
 * reads that result, so a refresh has to come first for a change to show. Font access comes from
 * the canvas above the object.
 */
#include "engine/ui/canvas/CanvasText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIDrawSink.h"
#include "engine/ui/UIFieldTypes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasOutline.h"
#include "engine/ui/text/FontCache.h"

namespace Engine {

const ClassInfo& CanvasText::StaticClass() {
    static const auto info = ComponentClass<CanvasText>("CanvasText")
                                 .Field<&CanvasText::text_>("text")
                                 .Field<&CanvasText::font_>("font")
                                 .Field<&CanvasText::fontSize_>("fontSize")
                                 .Field<&CanvasText::color_>("color")
                                 .Field<&CanvasText::width_>("width")
                                 .Field<&CanvasText::height_>("height")
                                 .Field<&CanvasText::alignment_>("alignment")
                                 .Field<&CanvasText::horizontalOverflow_>("horizontalOverflow")
                                 .Field<&CanvasText::verticalOverflow_>("verticalOverflow")
                                 .Field<&CanvasText::lineSpacing_>("lineSpacing")
                                 .Build();
    return *info;
}

bool CanvasText::UpToDate() const {
    // The text colour is not compared, because Fill applies it; fading a text therefore needs no
    // new layout. A new field that affects layout must be added here and to made_.
    const Made& m = made_;
    return m.valid && m.font == font_.get() && m.fontSize == fontSize_ && m.width == width_ && m.height == height_ &&
           m.alignment == alignment_ && m.horizontalOverflow == horizontalOverflow_ &&
           m.verticalOverflow == verticalOverflow_ && m.lineSpacing == lineSpacing_ && m.text == text_;
}

void CanvasText::Refresh(FontCache& fonts) {
    if (UpToDate()) return;
    ParseCanvasMarkup(text_, rich_);
    // Negative sizes count as 0.
    const float width = std::max(0.0f, width_), height = std::max(0.0f, height_);
    // Laid out from the top-left corner; the alignment is applied line by line below.
    TextSettings s;
    s.font = font_;
    s.fontSize = fontSize_;
    // An infinite width means no line can reach the limit.
    s.width = horizontalOverflow_ ? std::numeric_limits<float>::infinity() : width;
    s.height = height;
    s.overflow = verticalOverflow_ ? UILabelOverflow::ResizeHeight : UILabelOverflow::ClampContent;
    s.alignment = UILabelAlignment::Left;
    // Line spacing is a multiple of the font size, while the layout takes extra units: 1.5 at size
    // 20 gives 10, and 1 gives 0.
    s.spacingY = static_cast<int>(std::lround((lineSpacing_ - 1) * static_cast<float>(fontSize_)));
    // The tags are already stripped, and the character offsets must keep matching the plain text
    // the colour runs refer to.
    s.markup = false;
    layout_.Build(rich_.plain, s, fonts);

    // The alignment numbers run row by row, three to a row: MiddleRight is 5, so column 2, row 1.
    const int column = static_cast<int>(alignment_) % 3, row = static_cast<int>(alignment_) / 3;
    const float block = layout_.PrintedSize().y;
    // Centring rounds down to whole units: a block of 33 in a height of 100 starts 33 down. A
    // block taller than the box gives a negative value when centred or at the bottom, so it rises
    // above the top edge.
    const float down = row == 0 ? 0.0f : (row == 1 ? std::floor((height - block) * 0.5f) : height - block);
    const Vector2 corner{-width * 0.5f, height * 0.5f - down};
    glyphs_.clear();
    const auto& chars = layout_.Chars();
    for (const TextLine& line : layout_.Lines()) {
        // Lines are aligned in the box even when they may overflow it: a centred line of 140 in a
        // width of 100 starts at -20 and sticks out equally on both sides.
        const float across =
            column == 0 ? 0.0f : (column == 1 ? std::floor((width - line.width) * 0.5f) : width - line.width);
        const Vector2 shift = corner + Vector2{across, 0};
        for (uint32_t i = line.firstChar; i < line.firstChar + line.charCount && i < chars.size(); ++i) {
            const PrintedChar& c = chars[i];
            // Characters without ink, such as spaces, need no glyph.
            if (c.inkMax.x <= c.inkMin.x || c.inkMax.y <= c.inkMin.y) continue;
            const Color* tag = rich_.TagColorAt(c.source);
            // White is only a filler for untagged glyphs; Fill draws those in the text's own
            // colour.
            glyphs_.push_back({c.code, c.inkMin + shift, c.inkMax + shift, tag != nullptr, tag ? *tag : Color::White()});
        }
    }
    // Records the raw width and height, not the clamped ones, since UpToDate compares against the
    // fields.
    made_ = {text_, font_.get(), fontSize_, width_, height_, alignment_, horizontalOverflow_, verticalOverflow_,
              lineSpacing_, true};
}

void CanvasText::UpdateNow() {
    if (UpToDate()) return;
    // Without a canvas above there is no font cache, so the glyphs stay as last made.
    if (Canvas* canvas = GetSceneObject().GetComponentInParent<Canvas>()) Refresh(canvas->Fonts());
}

const std::vector<CanvasGlyph>& CanvasText::Glyphs() {
    UpdateNow();
    return glyphs_;
}

Vector2 CanvasText::PreferredSize(std::string_view text, const std::shared_ptr<const Font>& font, int fontSize,
                                  FontCache& fonts) {
    if (!font) return {};
    // Works on local objects, so measuring leaves a text's stored glyphs and layout alone.
    CanvasRichText rich;
    ParseCanvasMarkup(text, rich);
    TextSettings s;
    s.font = font;
    s.fontSize = fontSize;
    s.overflow = UILabelOverflow::ResizeFreely;
    s.markup = false;
    TextLayout layout;
    layout.Build(rich.plain, s, fonts);
    return layout.PrintedSize();
}

Vector2 CanvasText::PreferredSize() {
    Canvas* canvas = GetSceneObject().GetComponentInParent<Canvas>();
    // Gives zero when the text is not below a canvas.
    return canvas ? PreferredSize(text_, font_, fontSize_, canvas->Fonts()) : Vector2{};
}

void CanvasText::Fill(UIDrawSink& sink) const {
    // A text alpha of 0 hides tagged glyphs as well, since their alpha is multiplied by it.
    if (!font_ || glyphs_.empty() || color_.a <= 0) return;
    sink.BeginGlyphs(font_, layout_.FontSize(), false, UILabelEffect::None, {}, {});
    const CanvasOutline* outline = GetSceneObject().GetComponent<CanvasOutline>();
    if (outline && outline->Enabled()) {
        Color shade = outline->EffectColor();
        // An outline alpha of 0.5 on a text at 0.5 draws at 0.25.
        shade.a *= color_.a;
        if (shade.a > 0)
            for (int k = 0; k < CanvasOutline::kCopies; ++k) {
                const Vector2 offset = outline->CopyOffset(k);
                // Sent before the text's own glyphs so the copies lie under them. Each glyph adds
                // 8 more, so 10 glyphs with an outline send 90.
                for (const CanvasGlyph& g : glyphs_) sink.Glyph(g.code, g.min + offset, g.max + offset, shade);
            }
    }
    for (const CanvasGlyph& g : glyphs_) {
        // A tag replaces the text's red, green and blue, but its alpha is scaled by the text's, so
        // tagged parts fade along with the rest.
        const Color color = g.tagged ? Color{g.tagColor.r, g.tagColor.g, g.tagColor.b, g.tagColor.a * color_.a} : color_;
        if (color.a > 0) sink.Glyph(g.code, g.min, g.max, color);
    }
}

}  // namespace Engine
