#pragma once
// Canvas text markup: "<color=#RRGGBB>" or "<color=#RRGGBBAA>" … "</color>" colour runs, nesting (a close
// goes back to the colour before). A tag takes effect only together with its partner; every other tag,
// and a tag left without a partner, is shown as the text it is.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

struct CanvasColorRun {
    uint32_t begin;  // byte offset in the plain text
    bool tagged;     // false outside colour tags
    Color color;
};

struct CanvasRichText {
    std::string plain;                 // the text without its tags
    std::vector<CanvasColorRun> runs;  // from offset 0, ascending

    // The colour of the innermost tag around the character at `offset`; null outside colour tags.
    const Color* TagColorAt(uint32_t offset) const;
};

// Fills `out` (its storage is reused). Texts longer than 4 GiB are read up to that length.
void ParseCanvasMarkup(std::string_view text, CanvasRichText& out);

}  // namespace Engine
