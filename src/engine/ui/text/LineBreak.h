#pragma once
// Where a line of text may wrap. Latin words wrap at spaces; Chinese, Japanese and full-width text may
// wrap between any two characters, except that closing punctuation and small kana never start a line
// and opening punctuation never ends one.

namespace Engine {

enum class BreakClass : unsigned char {
    Word,       // letters, digits and marks of space-separated scripts (Hangul included)
    Space,      // wrapping here consumes the space
    LineBreak,  // "\n", "\r"
    Ideograph,  // Han, kana, full-width forms: break before or after
    Opening,    // full-width opening punctuation: may start a line, never ends one
    Closing,    // full-width closing punctuation, small kana, the prolonged sound mark: never start a line
    Leading,    // "(", "[", "{", quotes: like a letter that never ends a line
    Trailing,   // ",", ".", "!", "?", ")": like a letter that never starts a line
};

BreakClass BreakClassOf(char32_t c);

// A wrap may fall between `before` and `after`, neither of them a space or a line break.
inline bool CanBreakBetween(BreakClass before, BreakClass after) {
    if (after == BreakClass::Closing || after == BreakClass::Trailing) return false;
    if (before == BreakClass::Opening || before == BreakClass::Leading) return false;
    return before == BreakClass::Ideograph || before == BreakClass::Closing || after == BreakClass::Ideograph ||
           after == BreakClass::Opening;
}

}  // namespace Engine
