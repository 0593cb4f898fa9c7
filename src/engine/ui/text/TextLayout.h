#pragma once
// Lays a label's text out with real font metrics: markup, wrapping at the region's width, the overflow
// modes, alignment, spacing and line limits. Coordinates are in UI units with the region's top-left
// corner at the origin and y up, so printed text lies at negative y.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIEnums.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/Markup.h"

namespace Engine {

class FontCache;

enum class TextVertical { Top, Middle, Bottom };

struct TextSettings {
    std::shared_ptr<const Font> font;
    int fontSize = 16;
    float width = 0;   // the region; the overflow mode says which sides bind
    float height = 0;
    UILabelOverflow overflow = UILabelOverflow::ShrinkContent;
    UILabelAlignment alignment = UILabelAlignment::Left;  // Automatic reads as Left
    TextVertical vertical = TextVertical::Top;
    int spacingX = 0;  // between characters
    int spacingY = 0;  // between lines
    int maxLines = 0;  // 0: no limit
    bool markup = true;
};

struct PrintedChar {
    char32_t code;
    uint32_t source;  // byte offset in the text
    uint32_t line;
    uint32_t style;   // index into Styles()
    Vector2 cellMin;  // the character's advance across the line's box
    Vector2 cellMax;
    Vector2 inkMin;   // the glyph's own box
    Vector2 inkMax;
    float baseline;
};

struct TextLine {
    uint32_t firstChar;  // into Chars()
    uint32_t charCount;
    float width;  // trailing spaces left out
};

class TextLayout {
public:
    void Build(std::string_view text, const TextSettings& settings, FontCache& fonts);

    // The size the text was printed at: the setting, or smaller where shrinking made it fit.
    int FontSize() const { return fontSize_; }
    Vector2 PrintedSize() const { return printedSize_; }
    const std::vector<PrintedChar>& Chars() const { return printed_; }
    const std::vector<TextLine>& Lines() const { return shown_; }
    const std::vector<TextStyle>& Styles() const { return markup_.styles; }
    // The text as printed: markup kept, a line break where each line ends (in place of the space or break
    // it wrapped at), cut after the last printed line with the tags still open there closed.
    const std::string& WrappedText() const { return wrapped_; }
    // The faces the printed characters use (regular, bold); null where the font cannot be opened.
    FontFace* Face(bool bold) const { return bold ? bold_ : regular_; }
    // Moves every printed position, to put the region's corner elsewhere.
    void Offset(Vector2 by);

private:
    // A line as wrapping found it, before any are dropped.
    struct Wrapped {
        uint32_t begin;  // chars
        uint32_t end;
        uint32_t next;   // first char of the following line; chars from end to next are consumed
        bool hard;       // ended by a line break or the end of the text
        float width;
    };

    void UseSize(int size, FontCache& fonts);
    const GlyphMetrics& Glyph(const StyledChar& c) const;
    // Wraps at the current size; false when a word had to be broken inside.
    bool Wrap(float width);
    bool Fits(int size, const TextSettings& s, FontCache& fonts);
    size_t VisibleLines(int size, const TextSettings& s) const;
    void Place(int size, const TextSettings& s, size_t lineCount);
    void WriteWrappedText(std::string_view text, size_t lineCount);

    MarkupText markup_;
    std::vector<Wrapped> lines_;
    std::vector<PrintedChar> printed_;
    std::vector<TextLine> shown_;
    std::string wrapped_;
    Vector2 printedSize_;
    int fontSize_ = 0;
    int spacingX_ = 0;
    std::shared_ptr<const Font> font_;
    bool usesBold_ = false;
    FontFace* regular_ = nullptr;
    FontFace* bold_ = nullptr;
    mutable GlyphMetrics blank_;  // what a character measures without a usable face
};

}  // namespace Engine
