/*
 * Converts between UTF-8 and single UTF-16 units, letting a surrogate pair travel as two separate
 * pieces. UnitText encodes each half on its own, Join merges two halves that meet, and Shown hides
 * a first half still waiting. Zero means "no surrogate" in the helpers, as it is outside the
 * surrogate range.
 */
#include "ui/text/TextUnits.h"

#include "engine/core/Utf8.h"
#include "engine/ui/text/Utf8Reader.h"

namespace Zeph::TextUnits {

namespace {

// A surrogate is kept in its three-byte form, which no valid UTF-8 text contains.
constexpr size_t kHalfSize = 3;

// The surrogate encoded at `at`, or 0.
char16_t HalfAt(std::string_view text, size_t at) {
    if (text.size() < at + kHalfSize) return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(text.data() + at);
    if (b[0] != 0xED || (b[1] & 0xE0) != 0xA0 || (b[2] & 0xC0) != 0x80) return 0;
    // Bytes ED A0 BD give 0xD83D.
    return static_cast<char16_t>(0xD000 | (b[1] & 0x3F) << 6 | (b[2] & 0x3F));
}

bool IsHigh(char16_t c) {
    return c >= 0xD800 && c < 0xDC00;
}
bool IsLow(char16_t c) {
    return c >= 0xDC00 && c < 0xE000;
}

char16_t TrailingHigh(std::string_view text) {
    if (text.size() < kHalfSize) return 0;
    const char16_t half = HalfAt(text, text.size() - kHalfSize);
    return IsHigh(half) ? half : 0;
}

}  // namespace

std::u16string FromUtf8(std::string_view text) {
    std::u16string units;
    // Enough for the whole result: UTF-16 never needs more units than the UTF-8 text has bytes.
    units.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const char32_t c = Engine::NextCodePoint(text, at);
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600 after the subtraction, giving the pair 0xD83D, 0xDE00.
            units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            units += static_cast<char16_t>(c);
        }
    }
    return units;
}

std::string UnitText(char16_t unit) {
    std::string text;
    Engine::AppendUtf8(text, unit);  // surrogates come out in their three-byte form
    return text;
}

void Join(std::string& text, std::string_view piece) {
    const char16_t high = TrailingHigh(text);
    const char16_t low = HalfAt(piece, 0);
    if (high != 0 && IsLow(low)) {
        // The stored half is removed first, as the joined character replaces both: 0xD83D and
        // 0xDE00 become U+1F600. Halves that do not pair are simply appended.
        text.resize(text.size() - kHalfSize);
        Engine::AppendUtf8(text, 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (low - 0xDC00));
        piece.remove_prefix(kHalfSize);
    }
    text += piece;
}

std::string_view Shown(std::string_view text) {
    return TrailingHigh(text) != 0 ? text.substr(0, text.size() - kHalfSize) : text;
}

}  // namespace Zeph::TextUnits
