#pragma once
// Label markup: "[RRGGBB]" … "[-]" colours (nesting, "[-]" goes back to the colour before), "[b]" …
// "[/b]" bold and "[u]" … "[/u]" underline. A tag takes effect only together with its partner; anything
// else in brackets, and every tag left without a partner, is shown as the text it is.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

struct TextStyle {
    Color color = Color::White();  // tints the label's colour
    uint16_t colorDepth = 0;       // colour tags open here
    uint16_t boldDepth = 0;
    uint16_t underlineDepth = 0;

    bool Bold() const { return boldDepth > 0; }
    bool Underline() const { return underlineDepth > 0; }
};

// One character to print, with where it sits in the source text (byte offsets).
struct StyledChar {
    char32_t code;
    uint32_t source;
    uint32_t sourceEnd;
    uint32_t style;  // index into MarkupText::styles
};

struct MarkupText {
    std::vector<StyledChar> chars;
    std::vector<TextStyle> styles;  // styles[0] is the plain style
};

// Fills `out` (its storage is reused). With `markup` false every character is plain text. Texts longer
// than 4 GiB are read up to that length.
void ParseMarkup(std::string_view text, bool markup, MarkupText& out);

}  // namespace Engine
