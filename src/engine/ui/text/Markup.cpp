/*
 * Turns label text into a flat list of characters, each pointing at a style and at its bytes in
 * the source. It works in two passes: FindTags first collects the bracket tags and keeps just
 * those with a partner, then ParseMarkup walks the text, skips the kept tags and adds a style for
 * each one. Brackets that were not kept are read as ordinary characters in the second pass.
 */
#include "engine/ui/text/Markup.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "engine/ui/text/Utf8Reader.h"

namespace Engine {

namespace {

// The order matters to FindTags: each opening kind is even and its closing kind is the next odd
// value, so kind / 2 gives the family and kind % 2 tells opening from closing.
enum class TagKind : uint8_t { ColorOpen, ColorClose, BoldOpen, BoldClose, UnderlineOpen, UnderlineClose };

struct Tag {
    size_t begin;
    size_t end;
    TagKind kind;
    Color color;
    bool matched = false;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "RRGGBB", or "RRGGBBAA": the game spaces text with runs in a clear colour.
bool HexColor(std::string_view digits, Color& color) {
    if (digits.size() != 6 && digits.size() != 8) return false;
    // Alpha starts at 1 for the six-digit form: "FF8000" gives 1, 128/255, 0 and 1.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < digits.size() / 2; ++i) {
        const int high = HexDigit(digits[2 * i]), low = HexDigit(digits[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    color = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

// The tag that starts with the '[' at `at`, if the brackets hold one.
bool ReadTag(std::string_view text, size_t at, Tag& tag) {
    constexpr size_t kLongestInner = 8;  // "RRGGBBAA"
    const size_t close = text.find(']', at + 1);
    // The length limit turns away brackets that enclose ordinary prose before their content is
    // compared.
    if (close == std::string_view::npos || close - at - 1 > kLongestInner) return false;
    const std::string_view inner = text.substr(at + 1, close - at - 1);
    // The fields are written before the content is known to be a tag, so they count only when the
    // function returns true.
    tag.begin = at;
    tag.end = close + 1;
    if (inner == "-") tag.kind = TagKind::ColorClose;
    else if (inner == "b") tag.kind = TagKind::BoldOpen;
    else if (inner == "/b") tag.kind = TagKind::BoldClose;
    else if (inner == "u") tag.kind = TagKind::UnderlineOpen;
    else if (inner == "/u") tag.kind = TagKind::UnderlineClose;
    else if (HexColor(inner, tag.color)) tag.kind = TagKind::ColorOpen;
    else return false;
    return true;
}

// Finds the tags and pairs each closing tag with the latest unpaired opening tag of its kind.
void FindTags(std::string_view text, std::vector<Tag>& tags) {
    // One stack per family lets tags of different kinds overlap: in "[b][u]x[/b]y[/u]" all four
    // find a partner. The stacks hold indexes, since pointers into the vector would break as it
    // grows.
    std::vector<size_t> open[3];
    const auto family = [](TagKind k) { return static_cast<size_t>(k) / 2; };
    for (size_t at = text.find('['); at != std::string_view::npos; at = text.find('[', at)) {
        Tag tag;
        if (!ReadTag(text, at, tag)) {
            // Moves on by one byte only, because a tag may begin inside the rejected brackets: in
            // "[[b]" the first '[' fails with "[b" and the second one gives a bold tag.
            ++at;
            continue;
        }
        at = tag.end;
        auto& stack = open[family(tag.kind)];
        const bool opening = static_cast<size_t>(tag.kind) % 2 == 0;
        if (opening) {
            stack.push_back(tags.size());
        } else if (!stack.empty()) {
            tags[stack.back()].matched = true;
            tag.matched = true;
            stack.pop_back();
        }
        tags.push_back(tag);
    }
    // Erasing keeps the text order, which ParseMarkup relies on. In "[b][b]x[/b]" the first tag
    // goes and is printed as text.
    std::erase_if(tags, [](const Tag& t) { return !t.matched; });
}

// Depths saturate rather than wrap; only absurdly deep nesting reaches the bounds.
uint16_t Deeper(uint16_t depth) { return depth == std::numeric_limits<uint16_t>::max() ? depth : depth + 1; }
uint16_t Shallower(uint16_t depth) { return depth == 0 ? depth : depth - 1; }

}  // namespace

void ParseMarkup(std::string_view text, bool markup, MarkupText& out) {
    // Offsets are stored as uint32_t, so the text is cut to what they can address.
    text = text.substr(0, std::min<size_t>(text.size(), std::numeric_limits<uint32_t>::max()));
    out.chars.clear();
    out.styles.assign(1, TextStyle{});
    out.chars.reserve(text.size());
    std::vector<Tag> tags;
    if (markup) FindTags(text, tags);

    std::vector<Color> colors;
    TextStyle style;
    size_t nextTag = 0;
    size_t at = 0;
    while (at < text.size()) {
        // The tags are sorted by position, so comparing with the next one is enough.
        if (nextTag < tags.size() && tags[nextTag].begin == at) {
            const Tag& tag = tags[nextTag++];
            switch (tag.kind) {
                case TagKind::ColorOpen:
                    colors.push_back(tag.color);
                    break;
                case TagKind::ColorClose:
                    // The stack cannot be empty here: a closing tag is kept only when an opening
                    // tag of its family came before it.
                    colors.pop_back();
                    break;
                case TagKind::BoldOpen:
                    style.boldDepth = Deeper(style.boldDepth);
                    break;
                case TagKind::BoldClose:
                    style.boldDepth = Shallower(style.boldDepth);
                    break;
                case TagKind::UnderlineOpen:
                    style.underlineDepth = Deeper(style.underlineDepth);
                    break;
                case TagKind::UnderlineClose:
                    style.underlineDepth = Shallower(style.underlineDepth);
                    break;
            }
            // Colours need a real stack, unlike the depth counters, because closing one has to
            // bring back the colour before it.
            style.color = colors.empty() ? Color::White() : colors.back();
            style.colorDepth = static_cast<uint16_t>(std::min<size_t>(colors.size(), std::numeric_limits<uint16_t>::max()));
            // Each tag adds a style, so the last entry is the current one. In "a[b]c[/b]", 'a'
            // gets style 0 and 'c' gets style 1 with source bytes 4 to 5, and the closing tag adds
            // style 2.
            out.styles.push_back(style);
            at = tag.end;
            continue;
        }
        const size_t begin = at;
        const char32_t code = NextCodePoint(text, at);
        out.chars.push_back({code, static_cast<uint32_t>(begin), static_cast<uint32_t>(at),
                             static_cast<uint32_t>(out.styles.size() - 1)});
    }
}

}  // namespace Engine
