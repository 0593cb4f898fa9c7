/*
 * Lays out a label: parses its markup, chooses a font size, wraps lines, places each character and
 * writes the wrapped text back out as a string. Build drives the steps in a fixed order, since
 * each reads members the one before it filled: UseSize picks the faces, Wrap fills lines_,
 * VisibleLines decides how many of them show, and Place and WriteWrappedText work on just those.
 * Positions start at the top left with y pointing up, so lines run towards negative y.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text/FontCache.h"

namespace Engine {

// Needs font_ and usesBold_ to be set already. The bold face is opened only for texts that use it.
void TextLayout::UseSize(int size, FontCache& fonts) {
    fontSize_ = size;
    regular_ = fonts.Face(font_, size, false);
    bold_ = usesBold_ ? fonts.Face(font_, size, true) : nullptr;
}

const GlyphMetrics& TextLayout::Glyph(const StyledChar& c) const {
    // Bold text falls back to the regular face when the bold one could not be opened.
    FontFace* face = bold_ && markup_.styles[c.style].Bold() ? bold_ : regular_;
    if (face) return face->Glyph(c.code);
    // Without a face the text still wraps by class. The shared blank_ is overwritten by the next
    // such call, so use the result before asking for another glyph.
    blank_.breakClass = BreakClassOf(c.code);
    return blank_;
}

// Fills lines_ for the current faces, first come, first placed. Returns false if a line had to be
// cut where no wrap is allowed; Fits takes that as too large. An empty text gives no lines at all.
bool TextLayout::Wrap(float width) {
    lines_.clear();
    const auto& chars = markup_.chars;
    const auto n = static_cast<uint32_t>(chars.size());
    if (n == 0) return true;
    bool whole = true;
    uint32_t start = 0;
    for (;;) {
        struct Opportunity {
            uint32_t end = 0, next = 0;
            float width = 0;
            bool found = false;
        } chance;
        float x = 0, content = 0;  // the line's width with and without trailing spaces
        uint32_t count = 0;
        BreakClass previous = BreakClass::Space;
        uint32_t j = start;
        bool lineDone = false;
        for (; j < n; ++j) {
            const StyledChar& c = chars[j];
            const GlyphMetrics& g = Glyph(c);
            const BreakClass kind = g.breakClass;
            if (kind == BreakClass::LineBreak) {
                uint32_t next = j + 1;
                // "\r\n" counts as one break, so the next line starts two characters on.
                if (c.code == U'\r' && next < n && chars[next].code == U'\n') ++next;
                lines_.push_back({start, j, next, true, content});
                start = next;
                lineDone = true;
                break;
            }
            // Spacing goes between characters, not before the first: advances of 10 with spacing 2
            // give widths 10, 22, 34.
            const float add = static_cast<float>(g.advance) + (count > 0 ? static_cast<float>(spacingX_) : 0.0f);
            if (kind == BreakClass::Space) {
                // The first space after a word marks where the line would end, and further spaces
                // only push the start of the next line. In "ab  cd" the chance ends at 2 and
                // resumes at 4. Spaces never overflow a line, as they skip the width test below.
                if (count > 0 && previous != BreakClass::Space) chance = {j, j + 1, content, true};
                else if (chance.found && chance.next == j) chance.next = j + 1;
                x += add;
                ++count;
                previous = kind;
                continue;
            }
            // Recorded before the width test, so that a wrap directly in front of the overflowing
            // character can still be used.
            if (count > 0 && previous != BreakClass::Space && CanBreakBetween(previous, kind))
                chance = {j, j, content, true};
            // A line always takes its first character, however wide. Without the count test a
            // narrow width would produce empty lines forever.
            if (count > 0 && x + add > width) {
                if (chance.found && chance.end > start) {
                    lines_.push_back({start, chance.end, chance.next, false, chance.width});
                    start = chance.next;
                } else {
                    lines_.push_back({start, j, j, false, content});
                    start = j;
                    whole = false;
                }
                lineDone = true;
                break;
            }
            x += add;
            content = x;
            ++count;
            previous = kind;
        }
        // The text's end closes the last line; after a final line break that line is empty.
        if (!lineDone) {
            lines_.push_back({start, n, n, true, content});
            return whole;
        }
    }
}

// Tries a size for real and leaves the faces and lines_ of that try behind, so Build has to set
// its final size and wrap again afterwards.
bool TextLayout::Fits(int size, const TextSettings& s, FontCache& fonts) {
    UseSize(size, fonts);
    if (!Wrap(s.width)) return false;
    const size_t lines = lines_.size();
    if (s.maxLines > 0 && lines > static_cast<size_t>(s.maxLines)) return false;
    // Catches a single character wider than the label, which Wrap accepts without reporting a cut.
    for (const Wrapped& line : lines_)
        if (line.width > s.width) return false;
    const float height = lines == 0 ? 0.0f : static_cast<float>(lines * size) + static_cast<float>(lines - 1) * static_cast<float>(s.spacingY);
    return height <= s.height;
}

size_t TextLayout::VisibleLines(int size, const TextSettings& s) const {
    size_t count = lines_.size();
    if (s.maxLines > 0) count = std::min(count, static_cast<size_t>(s.maxLines));
    if (s.overflow == UILabelOverflow::ClampContent) {
        const float pitch = static_cast<float>(size + s.spacingY);
        if (s.height < static_cast<float>(size)) return 0;
        // The first line needs only its own height and each further one a full pitch: height 50,
        // size 20 and spacing 4 give floor(30 / 24) + 1 = 2 lines.
        if (pitch > 0) count = std::min(count, static_cast<size_t>(std::floor((s.height - static_cast<float>(size)) / pitch)) + 1);
    }
    return count;
}

void TextLayout::Place(int size, const TextSettings& s, size_t lineCount) {
    printed_.clear();
    shown_.clear();
    const float fsize = static_cast<float>(size);
    const float pitch = fsize + static_cast<float>(s.spacingY);
    const float block = lineCount == 0 ? 0.0f : fsize + static_cast<float>(lineCount - 1) * pitch;
    float widest = 0;
    for (size_t k = 0; k < lineCount; ++k) widest = std::max(widest, lines_[k].width);
    const bool freeWidth = s.overflow == UILabelOverflow::ResizeFreely;
    const bool freeHeight = freeWidth || s.overflow == UILabelOverflow::ResizeHeight;
    // When the width is free, lines align within the widest visible line instead of the label's
    // width.
    const float regionWidth = freeWidth ? widest : s.width;
    const float regionHeight = freeHeight ? block : s.height;
    float top = 0;
    if (s.vertical == TextVertical::Middle) top = std::floor((regionHeight - block) * 0.5f);
    else if (s.vertical == TextVertical::Bottom) top = regionHeight - block;
    // Lines are font-size boxes; the font's ascent and descent share each box in their own proportion.
    float drop = fsize;
    // With ascent 15, descent -5 and size 16, the baseline sits round(16 * 15 / 20) = 12 below the
    // line's top. Without usable metrics it sits at the bottom of the box.
    if (regular_ && regular_->Ascent() - regular_->Descent() > 0)
        drop = std::round(fsize * static_cast<float>(regular_->Ascent()) /
                          static_cast<float>(regular_->Ascent() - regular_->Descent()));

    const float gap = static_cast<float>(s.spacingX);
    for (size_t k = 0; k < lineCount; ++k) {
        const Wrapped& line = lines_[k];
        const float lineTop = -(top + static_cast<float>(k) * pitch);
        const float baseline = lineTop - drop;
        float x = 0, extra = 0;
        switch (s.alignment) {
            case UILabelAlignment::Center:
                x = std::floor((regionWidth - line.width) * 0.5f);
                break;
            case UILabelAlignment::Right:
                x = regionWidth - line.width;
                break;
            case UILabelAlignment::Justified:
                // Only lines ended by wrapping are stretched; those before a line break or the
                // text's end stay at the left. Five characters with 12 units to spare have four
                // gaps, so each gets 3 more.
                if (!line.hard && line.end - line.begin > 1 && regionWidth > line.width)
                    extra = (regionWidth - line.width) / static_cast<float>(line.end - line.begin - 1);
                break;
            default:
                break;
        }
        const auto first = static_cast<uint32_t>(printed_.size());
        for (uint32_t j = line.begin; j < line.end; ++j) {
            const StyledChar& c = markup_.chars[j];
            const GlyphMetrics& g = Glyph(c);
            const float advance = static_cast<float>(g.advance);
            printed_.push_back({c.code, c.source, static_cast<uint32_t>(k), c.style, {x, lineTop - fsize}, {x + advance, lineTop},
                                {x + g.minX, baseline + g.minY}, {x + g.maxX, baseline + g.maxY}, baseline});
            x += advance + gap + extra;
        }
        shown_.push_back({first, line.end - line.begin, line.width});
    }
    printedSize_ = {widest, block};
}

// Rebuilds the text from slices of the source, so that tags come along, with one "\n" between
// lines. Spaces or a break consumed at a wrap are left out: "ab  cd" becomes "ab\ncd".
void TextLayout::WriteWrappedText(std::string_view text, size_t lineCount) {
    wrapped_.clear();
    const auto& chars = markup_.chars;
    const bool cut = lineCount < lines_.size();
    size_t begin = 0;
    for (size_t k = 0; k < lineCount; ++k) {
        const Wrapped& line = lines_[k];
        const bool consumed = line.next > line.end;
        size_t end = line.end < chars.size() ? chars[line.end].source : text.size();
        // When lines are dropped, the last shown one stops right after its final character; tags
        // beyond it are not copied and are balanced below.
        if (cut && k + 1 == lineCount) end = line.end > line.begin ? chars[line.end - 1].sourceEnd : begin;
        if (k > 0) wrapped_ += '\n';
        wrapped_.append(text.substr(begin, end - begin));
        begin = consumed ? chars[line.next - 1].sourceEnd : end;
    }
    // An end of 0 means no character comes before the cut, so there is no style to look up.
    if (!cut || lineCount == 0 || lines_[lineCount - 1].end == 0) return;
    // Closes what is still open at the cut: one underline and two colours add "[/u][-][-]".
    const TextStyle& open = markup_.styles[chars[lines_[lineCount - 1].end - 1].style];
    for (int i = 0; i < open.underlineDepth; ++i) wrapped_ += "[/u]";
    for (int i = 0; i < open.boldDepth; ++i) wrapped_ += "[/b]";
    for (int i = 0; i < open.colorDepth; ++i) wrapped_ += "[-]";
}

void TextLayout::Offset(Vector2 by) {
    for (PrintedChar& c : printed_) {
        c.cellMin += by;
        c.cellMax += by;
        c.inkMin += by;
        c.inkMax += by;
        // The baseline is a height, so it follows y alone. Line records and the printed size hold
        // no positions and stay as they are.
        c.baseline += by.y;
    }
}

void TextLayout::Build(std::string_view text, const TextSettings& s, FontCache& fonts) {
    ParseMarkup(text, s.markup, markup_);
    font_ = s.font;
    spacingX_ = s.spacingX;
    usesBold_ = std::any_of(markup_.styles.begin(), markup_.styles.end(), [](const TextStyle& t) { return t.Bold(); });
    const int size = std::clamp(s.fontSize, 1, FontFace::kMaxPixelSize);
    // With infinite width the overflow test in Wrap never succeeds, so only line breaks in the
    // text end a line.
    const float width = s.overflow == UILabelOverflow::ResizeFreely ? INFINITY : s.width;
    if (s.overflow == UILabelOverflow::ShrinkContent && !Fits(size, s, fonts)) {
        // The largest size that fits; a text that fits nowhere is printed at the smallest.
        int low = 1, high = size - 1, best = 1;
        // Binary search that takes it that sizes below a fitting one fit too. From size 20 it
        // tries 10 first, then 15 if 10 fits or 5 if it does not. At size 1 the loop is skipped
        // and best stays 1.
        while (low <= high) {
            const int mid = low + (high - low) / 2;
            if (Fits(mid, s, fonts)) {
                best = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
        // The last size tried need not be the best one, so the faces are set again.
        UseSize(best, fonts);
    } else {
        UseSize(size, fonts);
    }
    Wrap(width);
    const size_t shown = VisibleLines(fontSize_, s);
    Place(fontSize_, s, shown);
    WriteWrappedText(text, shown);
}

}  // namespace Engine
