#pragma once
// A text widget: its text (with markup), font, size, overflow mode, alignment, spacing, line limit and
// effect. The font is its dynamic font, or the font its bitmap font's name stands for now (see
// BitmapFonts) while the name stands for one. The text is laid out with the font's real metrics whenever something it depends on
// changed: in the root's layout pass, or at once when a result is asked for.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {

class UILabel final : public UIWidget {
public:
    // Template fields: the widget's, and text, font, bitmapFont, fontSize, overflow, alignment, spacingX, spacingY,
    // maxLineCount, markup, effectStyle, effectColor, effectDistance, keepCrispWhenShrunk.
    static const ClassInfo& StaticClass();

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    // Fonts are never changed once loaded; the field is non-const only because template fields are.
    void SetFont(std::shared_ptr<const Font> font) { font_ = std::const_pointer_cast<Font>(std::move(font)); }
    // Empty: the label uses its dynamic font only.
    const std::string& BitmapFontName() const { return bitmapFont_; }
    void SetBitmapFontName(std::string name) { bitmapFont_ = std::move(name); }
    // The font it lays out and draws with now.
    const std::shared_ptr<const Font>& PrintedFont();
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    UILabelOverflow Overflow() const { return overflow_; }
    void SetOverflow(UILabelOverflow overflow) { overflow_ = overflow; }
    UILabelAlignment Alignment() const { return alignment_; }
    void SetAlignment(UILabelAlignment alignment) { alignment_ = alignment; }
    int SpacingX() const { return spacingX_; }
    int SpacingY() const { return spacingY_; }
    void SetSpacing(int x, int y) {
        spacingX_ = x;
        spacingY_ = y;
    }
    int MaxLineCount() const { return maxLineCount_; }  // 0: no limit
    void SetMaxLineCount(int count) { maxLineCount_ = count; }
    bool Markup() const { return markup_; }  // false: brackets are plain text
    void SetMarkup(bool markup) { markup_ = markup; }
    UILabelEffect EffectStyle() const { return effectStyle_; }
    void SetEffectStyle(UILabelEffect effect) { effectStyle_ = effect; }
    const Color& EffectColor() const { return effectColor_; }
    void SetEffectColor(const Color& color) { effectColor_ = color; }
    Vector2 EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 distance) { effectDistance_ = distance; }
    // Text shrunk to fit is rendered at the size it is drawn at; off, its glyphs are rendered at the
    // label's own size and drawn scaled down into the same places.
    bool KeepCrispWhenShrunk() const { return keepCrisp_; }
    void SetKeepCrispWhenShrunk(bool keep) { keepCrisp_ = keep; }

    // Results, brought up to date first (through the UI root above the label; without one they stay as
    // the last layout left them). Positions are in the label's object space.
    Vector2 PrintedSize();
    int FinalFontSize();
    const std::string& WrappedText();
    const std::vector<PrintedChar>& PrintedChars();
    const std::vector<TextLine>& Lines();
    const std::vector<TextStyle>& Styles();
    // Lays the text out now if anything it depends on changed.
    void UpdateNow();

    void Refresh(FontCache& fonts) override;
    void Fill(UIDrawSink& sink) const override;

private:
    // What the last layout was made from.
    struct Made {
        std::string text;
        const Font* font = nullptr;
        int fontSize = 0, width = 0, height = 0, spacingX = 0, spacingY = 0, maxLines = 0;
        UIPivot pivot = UIPivot::Center;
        UILabelOverflow overflow = UILabelOverflow::ShrinkContent;
        UILabelAlignment alignment = UILabelAlignment::Automatic;
        bool markup = true;
        bool valid = false;
    };
    // Looks the bitmap font's name up again when the name or the fonts by name changed.
    void ResolveFont();
    bool UpToDate() const;
    TextSettings Settings() const;

    std::string text_;
    std::shared_ptr<Font> font_;
    std::string bitmapFont_;
    std::string resolvedName_;
    uint64_t resolvedVersion_ = 0;
    std::shared_ptr<const Font> named_;    // what the name stood for at the last look-up
    std::shared_ptr<const Font> printed_;  // named_, else font_
    int fontSize_ = 16;
    UILabelOverflow overflow_ = UILabelOverflow::ShrinkContent;
    UILabelAlignment alignment_ = UILabelAlignment::Automatic;
    int spacingX_ = 0;
    int spacingY_ = 0;
    int maxLineCount_ = 0;
    bool markup_ = true;
    UILabelEffect effectStyle_ = UILabelEffect::None;
    Color effectColor_ = Color::Black();
    Vector2 effectDistance_{1, 1};
    bool keepCrisp_ = true;
    TextLayout layout_;
    Made made_;
};

}  // namespace Engine
