/*
 * Splits marked-up text into plain text and a list of colour runs over its byte offsets. A first
 * pass finds the tags and pairs each close with the innermost open one; a second copies the text
 * around the paired tags and starts a run wherever the colour changes hands. TagColorAt then
 * searches those runs, relying on their ascending order.
 */
#include "engine/ui/canvas/CanvasMarkup.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>

namespace Engine {

namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An opening tag at the start of `s`: its colour and length.
std::optional<std::pair<Color, size_t>> OpenTag(std::string_view s) {
    if (!s.starts_with(kOpen)) return std::nullopt;
    size_t digits = 0;
    while (kOpen.size() + digits < s.size() && HexDigit(s[kOpen.size() + digits]) >= 0) ++digits;
    const size_t end = kOpen.size() + digits;
    // Only 6 or 8 digits directly followed by '>' make a tag; anything else stays text.
    if ((digits != 6 && digits != 8) || end >= s.size() || s[end] != '>') return std::nullopt;
    // Alpha starts at 1, so a six-digit colour is opaque. The digits "80" give 8 * 16 + 0 = 128,
    // or about 0.5.
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < digits / 2; ++i)
        parts[i] = static_cast<float>(HexDigit(s[kOpen.size() + 2 * i]) * 16 + HexDigit(s[kOpen.size() + 2 * i + 1])) / 255.0f;
    return std::pair{Color{parts[0], parts[1], parts[2], parts[3]}, end + 1};
}

struct Tag {
    size_t at;
    size_t length;
    bool open;
    Color color;
    // An opening tag waits for its close to set this; a closing tag is stored only once matched,
    // so it starts out true.
    bool paired = false;
};

}  // namespace

const Color* CanvasRichText::TagColorAt(uint32_t offset) const {
    // Finds the first run that begins after the offset; the one before it covers the character.
    // With runs at 0, 4 and 9, offset 4 gives the run at 4.
    auto it = std::upper_bound(runs.begin(), runs.end(), offset,
                               [](uint32_t o, const CanvasColorRun& r) { return o < r.begin; });
    if (it == runs.begin() || !std::prev(it)->tagged) return nullptr;
    return &std::prev(it)->color;
}

void ParseCanvasMarkup(std::string_view text, CanvasRichText& out) {
    // Run offsets are 32-bit, so the text is cut to what they can address.
    text = text.substr(0, std::min<size_t>(text.size(), std::numeric_limits<uint32_t>::max()));
    out.plain.clear();
    out.runs.clear();
    std::vector<Tag> tags;
    std::vector<size_t> openTags;  // unpaired opening tags, innermost last
    for (size_t i = text.find('<'); i != std::string_view::npos; i = text.find('<', i)) {
        const std::string_view rest = text.substr(i);
        if (const auto open = OpenTag(rest)) {
            openTags.push_back(tags.size());
            tags.push_back({i, open->second, true, open->first});
            i += open->second;
        } else if (rest.starts_with(kClose)) {
            if (!openTags.empty()) {
                tags[openTags.back()].paired = true;
                openTags.pop_back();
                tags.push_back({i, kClose.size(), false, {}, true});
            }
            i += kClose.size();
        } else {
            ++i;
        }
    }
    std::vector<Color> colors;  // the open tags' colours, innermost last
    // This run at offset 0 keeps the list from being empty, which the back() calls below need.
    out.runs.push_back({0, false, Color::White()});
    size_t from = 0;
    for (const Tag& tag : tags) {
        // `from` stays put here, so an unpaired tag's characters are copied along with the text
        // around it.
        if (!tag.paired) continue;
        out.plain.append(text.substr(from, tag.at - from));
        from = tag.at + tag.length;
        if (tag.open) colors.push_back(tag.color);
        else colors.pop_back();
        const CanvasColorRun run{static_cast<uint32_t>(out.plain.size()), !colors.empty(),
                                 colors.empty() ? Color::White() : colors.back()};
        // Tags with no text between them share an offset; the later run replaces the earlier, so
        // offsets strictly ascend. "<color=#FF0000>a</color>b" gives "ab" with a red run at 0 and
        // an untagged one at 1.
        if (out.runs.back().begin == run.begin) out.runs.back() = run;
        else out.runs.push_back(run);
    }
    out.plain.append(text.substr(from));
}

}  // namespace Engine
