#pragma once
// One dynamic font opened at one pixel size and weight through the glyph library, with the metrics of
// every character asked for so far kept in tables, so measuring text costs a lookup per character once
// its glyphs are known.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/Font.h"
#include "engine/core/Result.h"
#include "engine/ui/text/LineBreak.h"

struct _TTF_Font;

namespace Engine {

// Pixels; y up from the baseline. A character the font lacks measures as the font's missing-glyph box.
struct GlyphMetrics {
    int16_t advance = 0;
    int16_t minX = 0;
    int16_t maxX = 0;
    int16_t minY = 0;
    int16_t maxY = 0;
    BreakClass breakClass = BreakClass::Word;
    bool known = false;
};

class FontFace {
public:
    static constexpr int kMaxPixelSize = 512;

    // The font's bytes stay held for as long as the face is open.
    static Result<std::unique_ptr<FontFace>> Open(std::shared_ptr<const Font> font, int pixelSize, bool bold);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::shared_ptr<const Font>& GetFont() const { return font_; }
    int PixelSize() const { return pixelSize_; }
    bool Bold() const { return bold_; }
    int Ascent() const { return ascent_; }
    int Descent() const { return descent_; }  // negative below the baseline

    const GlyphMetrics& Glyph(char32_t c) {
        if (c >= 0x10000) return Astral(c);
        if (const auto& page = pages_[c >> 8]) {
            const GlyphMetrics& g = (*page)[c & 0xFF];
            if (g.known) return g;
        }
        return Measure(c);
    }

private:
    FontFace(std::shared_ptr<const Font> font, _TTF_Font* ttf, int pixelSize, bool bold);
    const GlyphMetrics& Astral(char32_t c);
    GlyphMetrics Read(char32_t c) const;
    const GlyphMetrics& Measure(char32_t c);

    using Page = std::array<GlyphMetrics, 256>;
    std::shared_ptr<const Font> font_;
    _TTF_Font* ttf_;
    int pixelSize_;
    bool bold_;
    int ascent_;
    int descent_;
    std::array<std::unique_ptr<Page>, 256> pages_;  // the Basic Multilingual Plane, 256 characters a page
    std::unordered_map<char32_t, GlyphMetrics> astral_;
};

}  // namespace Engine
