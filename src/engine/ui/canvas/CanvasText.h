#pragma once
// A text of the canvas toolkit: its text (colour runs written "<color=#RRGGBB>…</color>" or
// "<color=#RRGGBBAA>…</color>"; a tag without its partner is shown as written), dynamic font, size and
// colour, and its rectangle, centred on the object. Lines wrap at the rectangle's width unless horizontal
// overflow is allowed, and lines below the rectangle are cut unless vertical overflow is allowed; the
// alignment places them in the rectangle. The text is laid out with the font's real metrics through the
// font faces of the canvas above it, in the canvas's refresh or at once when a result is asked for;
// outside a canvas it stays as the last layout left it.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/ui/canvas/CanvasEnums.h"
#include "engine/ui/canvas/CanvasMarkup.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {

class FontCache;
class UIDrawSink;

// One printed character in the text's object space. Inside colour tags it is drawn in the tag's colour,
// with the tag's alpha times the text's; elsewhere in the text's colour.
struct CanvasGlyph {
    char32_t code;
    Vector2 min;  // the glyph's ink box
    Vector2 max;
    bool tagged;
    Color tagColor;
};

class CanvasText : public Component {
public:
    // Template fields: text, font, fontSize, color, width, height, alignment, horizontalOverflow,
    // verticalOverflow, lineSpacing.
    static const ClassInfo& StaticClass();

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    // Fonts are never changed once loaded; the field is non-const only because template fields are.
    void SetFont(std::shared_ptr<const Font> font) { font_ = std::const_pointer_cast<Font>(std::move(font)); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    float Width() const { return width_; }
    float Height() const { return height_; }
    Vector2 Size() const { return {width_, height_}; }
    void SetSize(Vector2 size) {
        width_ = size.x;
        height_ = size.y;
    }
    CanvasTextAlignment Alignment() const { return alignment_; }
    void SetAlignment(CanvasTextAlignment alignment) { alignment_ = alignment; }
    bool HorizontalOverflow() const { return horizontalOverflow_; }  // true: lines run past the width
    void SetHorizontalOverflow(bool overflow) { horizontalOverflow_ = overflow; }
    bool VerticalOverflow() const { return verticalOverflow_; }  // true: lines below the rectangle print
    void SetVerticalOverflow(bool overflow) { verticalOverflow_ = overflow; }
    // The distance between lines in font sizes: 1 is the font's own.
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }

    // The size the text takes unwrapped (its own line breaks kept) at its font and size: the widest
    // line and the lines' height. Zero outside a canvas, without a font, or for an empty text.
    Vector2 PreferredSize();
    static Vector2 PreferredSize(std::string_view text, const std::shared_ptr<const Font>& font, int fontSize,
                                 FontCache& fonts);

    // Results, brought up to date first.
    const std::vector<CanvasGlyph>& Glyphs();
    // Lays the text out now if anything it depends on changed.
    void UpdateNow();
    void Refresh(FontCache& fonts);
    // The text's glyphs in its colour, under the circle outline's copies when it has an enabled one.
    void Fill(UIDrawSink& sink) const;

private:
    // What the last layout was made from.
    struct Made {
        std::string text;
        const Font* font = nullptr;
        int fontSize = 0;
        float width = 0, height = 0;
        CanvasTextAlignment alignment = CanvasTextAlignment::UpperLeft;
        bool horizontalOverflow = false, verticalOverflow = false;
        float lineSpacing = 1;
        bool valid = false;
    };
    bool UpToDate() const;

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    Color color_ = Color::White();
    float width_ = 160;
    float height_ = 30;
    CanvasTextAlignment alignment_ = CanvasTextAlignment::UpperLeft;
    bool horizontalOverflow_ = false;
    bool verticalOverflow_ = false;
    float lineSpacing_ = 1;
    CanvasRichText rich_;
    TextLayout layout_;
    std::vector<CanvasGlyph> glyphs_;
    Made made_;
};

}  // namespace Engine
