/*
 * Lays out a label's text when something it depends on has changed, and draws the stored result.
 * Refresh and UpdateNow first settle the font, then compare the inputs with those recorded in
 * made_, and rebuild layout_ only on a difference. The public queries go through UpdateNow, so
 * they answer for the current text without waiting for a layout pass. Fill is const and draws
 * layout_ as it stands, so a Refresh has to come before it.
 */
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIDrawSink.h"
#include "engine/ui/UIFieldTypes.h"
#include "engine/ui/UIRoot.h"

namespace Engine {

const ClassInfo& UILabel::StaticClass() {
    static const auto info = ComponentClass<UILabel>("UILabel")
                                 .Base<UIWidget>()
                                 .Field<&UILabel::text_>("text")
                                 .Field<&UILabel::font_>("font")
                                 .Field<&UILabel::bitmapFont_>("bitmapFont")
                                 .Field<&UILabel::fontSize_>("fontSize")
                                 .Field<&UILabel::overflow_>("overflow")
                                 .Field<&UILabel::alignment_>("alignment")
                                 .Field<&UILabel::spacingX_>("spacingX")
                                 .Field<&UILabel::spacingY_>("spacingY")
                                 .Field<&UILabel::maxLineCount_>("maxLineCount")
                                 .Field<&UILabel::markup_>("markup")
                                 .Field<&UILabel::effectStyle_>("effectStyle")
                                 .Field<&UILabel::effectColor_>("effectColor")
                                 .Field<&UILabel::effectDistance_>("effectDistance")
                                 .Field<&UILabel::keepCrisp_>("keepCrispWhenShrunk")
                                 .Build();
    return *info;
}

// A bitmap font found by name wins over font_, which is used when no name is set or the lookup
// found nothing.
void UILabel::ResolveFont() {
    if (bitmapFont_.empty()) {
        named_.reset();
    } else if (Runtime* runtime = Runtime::TryGet()) {
        const BitmapFonts& fonts = runtime->GetBitmapFonts();
        if (resolvedVersion_ != fonts.Version() || resolvedName_ != bitmapFont_) {
            named_ = fonts.Find(bitmapFont_);
            resolvedVersion_ = fonts.Version();
            resolvedName_ = bitmapFont_;
        }
    }
    // Kept when unchanged: this runs for every label every frame.
    if (const Font* want = named_ ? named_.get() : font_.get(); printed_.get() != want)
        printed_ = named_ ? named_ : std::shared_ptr<const Font>(font_);
}

const std::shared_ptr<const Font>& UILabel::PrintedFont() {
    ResolveFont();
    return printed_;
}

// Compares against printed_, so ResolveFont must run first. Colour and effect settings are absent
// because Fill reads them directly and they do not move any character. The text comes last, so a
// cheaper difference ends the test before the strings are compared.
bool UILabel::UpToDate() const {
    const Made& m = made_;
    return m.valid && m.font == printed_.get() && m.fontSize == fontSize_ && m.width == Width() && m.height == Height() &&
           m.spacingX == spacingX_ && m.spacingY == spacingY_ && m.maxLines == maxLineCount_ && m.pivot == Pivot() &&
           m.overflow == overflow_ && m.alignment == alignment_ && m.markup == markup_ && m.text == text_;
}

TextSettings UILabel::Settings() const {
    TextSettings s;
    s.font = printed_;
    s.fontSize = fontSize_;
    s.width = static_cast<float>(Width());
    s.height = static_cast<float>(Height());
    s.overflow = overflow_;
    const Vector2 pivot = PivotOffset(Pivot());
    s.alignment = alignment_;
    // PivotOffset yields 0, 0.5 or 1, and the limits lie halfway between those. A TopRight pivot
    // has x 1 and y 1, giving Right and Top.
    if (alignment_ == UILabelAlignment::Automatic)
        s.alignment = pivot.x < 0.25f ? UILabelAlignment::Left : (pivot.x > 0.75f ? UILabelAlignment::Right : UILabelAlignment::Center);
    s.vertical = pivot.y > 0.75f ? TextVertical::Top : (pivot.y < 0.25f ? TextVertical::Bottom : TextVertical::Middle);
    s.spacingX = spacingX_;
    s.spacingY = spacingY_;
    s.maxLines = std::max(0, maxLineCount_);
    s.markup = markup_;
    return s;
}

// The order matters: build, resize to the printed size, place the layout in the resized rectangle,
// then record the inputs.
void UILabel::Refresh(FontCache& fonts) {
    ResolveFont();
    if (UpToDate()) return;
    layout_.Build(text_, Settings(), fonts);
    const Vector2 printed = layout_.PrintedSize();
    // Rounding up keeps the rectangle from being smaller than the text: a printed width of 100.2
    // becomes 101.
    if (overflow_ == UILabelOverflow::ResizeFreely)
        SetDimensions(static_cast<int>(std::ceil(printed.x)), static_cast<int>(std::ceil(printed.y)));
    else if (overflow_ == UILabelOverflow::ResizeHeight)
        SetHeight(static_cast<int>(std::ceil(printed.y)));
    const Rect r = LocalRect();
    // Moves the layout so that its origin lies at the rectangle's top left corner, which is known
    // only after the resize above.
    layout_.Offset({r.XMin(), r.YMax()});
    // Width and height are read back after the resize, otherwise the label's own change of size
    // would look like a new input and force another build.
    made_ = {text_,         printed_.get(), fontSize_, Width(),    Height(), spacingX_, spacingY_,
             maxLineCount_, Pivot(),        overflow_, alignment_, markup_,  true};
}

// Uses the font cache of the nearest root, starting at the label's own object. With no root above,
// nothing is built and the queries return whatever layout_ already holds.
void UILabel::UpdateNow() {
    ResolveFont();
    if (UpToDate()) return;
    // Every level up to the root is asked, for each label laid out: by exact type, which is cheap.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (UIRoot* root = t->GetSceneObject().GetComponent<UIRoot>()) {
            Refresh(root->Fonts());
            return;
        }
}

Vector2 UILabel::PrintedSize() {
    UpdateNow();
    return layout_.PrintedSize();
}

int UILabel::FinalFontSize() {
    UpdateNow();
    return layout_.FontSize();
}

const std::string& UILabel::WrappedText() {
    UpdateNow();
    return layout_.WrappedText();
}

// The reference leads into layout_, so do not hold it across a change to the label that causes a
// rebuild.
const std::vector<PrintedChar>& UILabel::PrintedChars() {
    UpdateNow();
    return layout_.Chars();
}

const std::vector<TextLine>& UILabel::Lines() {
    UpdateNow();
    return layout_.Lines();
}

const std::vector<TextStyle>& UILabel::Styles() {
    UpdateNow();
    return layout_.Styles();
}

void UILabel::Fill(UIDrawSink& sink) const {
    if (!printed_) return;
    const auto& styles = layout_.Styles();
    const Color tint = GetColor();
    // Without a bold face the bold style is ignored, and it no longer splits the text into
    // separate runs.
    const bool hasBold = layout_.Face(true) != nullptr;
    // The layout only ever shrinks from the label's own size (within what a face can be).
    const int renderedSize =
        keepCrisp_ ? layout_.FontSize() : std::max(layout_.FontSize(), std::clamp(fontSize_, 1, FontFace::kMaxPixelSize));
    bool open = false, openBold = false;
    for (const PrintedChar& c : layout_.Chars()) {
        // Characters without ink, such as spaces, are skipped before the run check, so they never
        // open or split a run.
        if (c.inkMax.x <= c.inkMin.x || c.inkMax.y <= c.inkMin.y) continue;
        const TextStyle& style = styles[c.style];
        const bool bold = hasBold && style.Bold();
        // Boldness belongs to a whole run, so a change starts a new one. Colour is given per glyph
        // and needs no split.
        if (!open || bold != openBold) {
            sink.BeginGlyphs(printed_, renderedSize, bold, effectStyle_, effectColor_, effectDistance_);
            open = true;
            openBold = bold;
        }
        sink.Glyph(c.code, c.inkMin, c.inkMax, tint * style.color);
    }
    // Underlines: one bar under each stretch of underlined characters on a line.
    const float thickness = std::max(1.0f, std::round(static_cast<float>(layout_.FontSize()) / 16.0f));
    const auto& chars = layout_.Chars();
    for (size_t i = 0; i < chars.size();) {
        if (!styles[chars[i].style].Underline()) {
            ++i;
            continue;
        }
        // Finds the last underlined character of the stretch on this line. Style changes within it
        // do not end it, so the whole bar takes the first character's colour.
        size_t j = i;
        while (j + 1 < chars.size() && chars[j + 1].line == chars[i].line && styles[chars[j + 1].style].Underline()) ++j;
        const float y = chars[i].baseline - thickness * 2;
        // Cell edges are used instead of ink edges, so the bar also runs under spaces.
        sink.Quad(nullptr, {chars[i].cellMin.x, y}, {chars[j].cellMax.x, y + thickness}, Rect(0, 0, 1, 1),
                  tint * styles[chars[i].style].color);
        i = j + 1;
    }
}

}  // namespace Engine
