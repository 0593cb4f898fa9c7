/*
 * Opens a font from memory with SDL_ttf and measures its characters. The inline Glyph answers from
 * the tables when it can; otherwise Measure fills a slot in a page, or Astral does the same in a
 * map for characters from U+10000 up. Both get their numbers from Read.
 */
#include "engine/ui/text/FontFace.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

// Saturates, so an extreme value from a damaged font cannot wrap round to the opposite sign.
int16_t Narrow(int v) {
    return static_cast<int16_t>(std::clamp<int>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

}  // namespace

Result<std::unique_ptr<FontFace>> FontFace::Open(std::shared_ptr<const Font> font, int pixelSize, bool bold) {
    if (!font) return Error{"no font"};
    if (pixelSize < 1 || pixelSize > kMaxPixelSize)
        return Error{"size " + std::to_string(pixelSize) + " is outside 1.." + std::to_string(kMaxPixelSize)};
    const auto& bytes = font->Bytes();
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return Error{"no font data"};
    // SDL reads these bytes in place without copying them, which is why the face keeps the font in
    // font_.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return Error{SDL_GetError()};
    // The 1 hands the source to SDL_ttf, which closes it even when opening fails, so the error
    // path below frees nothing.
    TTF_Font* ttf = TTF_OpenFontIndexRW(source, 1, pixelSize, 0);
    if (!ttf) return Error{TTF_GetError()};
    return std::unique_ptr<FontFace>(new FontFace(std::move(font), ttf, pixelSize, bold));
}

FontFace::FontFace(std::shared_ptr<const Font> font, _TTF_Font* ttf, int pixelSize, bool bold)
    : font_(std::move(font)), ttf_(ttf), pixelSize_(pixelSize), bold_(bold) {
    if (bold) TTF_SetFontStyle(ttf_, TTF_STYLE_BOLD);
    ascent_ = TTF_FontAscent(ttf_);
    descent_ = TTF_FontDescent(ttf_);
}

FontFace::~FontFace() { TTF_CloseFont(ttf_); }

GlyphMetrics FontFace::Read(char32_t c) const {
    GlyphMetrics g;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // A glyph the library cannot load (a damaged font) keeps its character, with no extent.
    if (TTF_GlyphMetrics32(ttf_, c, &minX, &maxX, &minY, &maxY, &advance) == 0) {
        g.advance = Narrow(advance);
        g.minX = Narrow(minX);
        g.maxX = Narrow(maxX);
        g.minY = Narrow(minY);
        g.maxY = Narrow(maxY);
    }
    g.breakClass = BreakClassOf(c);
    // Set after a failed load too, or Glyph would measure the same character again on every call.
    g.known = true;
    return g;
}

const GlyphMetrics& FontFace::Astral(char32_t c) {
    if (const auto it = astral_.find(c); it != astral_.end()) return it->second;
    return astral_[c] = Read(c);
}

const GlyphMetrics& FontFace::Measure(char32_t c) {
    // Glyph sends only characters below U+10000 here, so the page index stays under 256: U+4E2D is
    // slot 0x2D of page 0x4E.
    auto& page = pages_[c >> 8];
    if (!page) page = std::make_unique<Page>();
    return (*page)[c & 0xFF] = Read(c);
}

}  // namespace Engine
