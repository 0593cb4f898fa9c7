/*
 * Sorts a character into the class that decides where a line may wrap around it. BreakClassOf
 * tests from specific to general: single characters in a switch, then the two full-width
 * punctuation lists, then broad code point ranges, with Word for what is left.
 */
#include "engine/ui/text/LineBreak.h"

#include <algorithm>
#include <iterator>

namespace Engine {

namespace {

constexpr char32_t kClosing[] = {
    U'、', U'。', U'，', U'．', U'：', U'；', U'？', U'！', U'）', U'］', U'｝', U'〉', U'》', U'」', U'』', U'】',
    U'〕', U'〗', U'〙', U'”', U'’', U'…', U'‥', U'・', U'ー', U'々', U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ',
    U'ゃ', U'ゅ', U'ょ', U'ゎ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ', U'ヮ', U'ヵ', U'ヶ',
    U'〜', U'～', U'％'};
constexpr char32_t kOpening[] = {U'（', U'［', U'｛', U'〈', U'《', U'「', U'『', U'【', U'〔', U'〖', U'〘', U'“', U'‘'};

template <size_t N>
bool In(const char32_t (&list)[N], char32_t c) {
    return std::find(std::begin(list), std::end(list), c) != std::end(list);
}

bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF)     // radicals, CJK punctuation, kana, Han
           || (c >= 0xF900 && c <= 0xFAFF)  // compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)  // compatibility forms
           || (c >= 0xFF00 && c <= 0xFFEF)  // full-width and half-width forms
           || (c >= 0x20000 && c <= 0x3FFFF);
}

}  // namespace

BreakClass BreakClassOf(char32_t c) {
    switch (c) {
        case U' ':
        case U'\t':
        // The ideographic space also lies in the first range of IsIdeographic; caught here, it is
        // consumed at a wrap like an ordinary space.
        case U'\u3000':
            return BreakClass::Space;
        case U'\n':
        case U'\r':
            return BreakClass::LineBreak;
        case U',':
        case U'.':
        case U'!':
        case U'?':
        case U';':
        case U':':
        case U')':
        case U']':
        case U'}':
        case U'%':
            return BreakClass::Trailing;
        case U'(':
        case U'[':
        case U'{':
            return BreakClass::Leading;
        default:
            break;
    }
    // Both lists and all the ranges start above this point, so Latin text skips the searches.
    if (c < 0x2000) return BreakClass::Word;
    // The lists must come before the ranges, which contain many of their entries: U+3001 would
    // otherwise count as an Ideograph and could start a line.
    if (In(kClosing, c)) return BreakClass::Closing;
    if (In(kOpening, c)) return BreakClass::Opening;
    return IsIdeographic(c) ? BreakClass::Ideograph : BreakClass::Word;
}

}  // namespace Engine
