/*
 * Renders glyphs once, packs their ink onto shared pages and returns where each lies. Face gives
 * an index that Find combines with the character to look up a picture; on a miss Render crops the
 * ink and Place reserves its spot. New coverage is written to memory only and marks the page's
 * rows dirty, so Upload must run after the lookups and before anything is drawn with them.
 * Failures are cached like successes and come back as texture 0.
 */
#include "engine/backend/sdl/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/backend/sdl/SdlPicture.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

// Between glyphs, so linear filtering never reads a neighbour.
constexpr int kPadding = 1;
// Beyond any real face index, so Find's range check answers it with the empty picture.
constexpr uint32_t kNoFace = std::numeric_limits<uint32_t>::max();

}  // namespace

GlyphAtlas::GlyphAtlas() : ready_(TTF_Init() == 0) {
    if (!ready_) Log::Error(std::string("The glyph library cannot start: ") + TTF_GetError());
}

GlyphAtlas::~GlyphAtlas() {
    for (Page& p : pages_) glDeleteTextures(1, &p.texture);
    // Fonts are closed before the library quits and while the entries still hold the font bytes
    // they read from.
    for (FaceEntry& f : faces_)
        if (f.ttf) TTF_CloseFont(f.ttf);
    if (ready_) TTF_Quit();
}

uint32_t GlyphAtlas::Face(const std::shared_ptr<const Font>& font, int pixelSize, bool bold) {
    if (!font || !ready_) return kNoFace;
    for (size_t i = 0; i < faces_.size(); ++i) {
        const FaceEntry& f = faces_[i];
        if (f.font == font && f.pixelSize == pixelSize && f.bold == bold) return static_cast<uint32_t>(i);
    }
    FaceEntry entry{font, pixelSize, bold, nullptr};
    const auto& bytes = font->Bytes();
    // SDL takes the length as an int, so larger data is refused. The bytes are not copied; the
    // entry's shared pointer keeps them alive as long as the open font.
    if (!bytes.empty() && bytes.size() <= static_cast<size_t>(std::numeric_limits<int>::max()) &&
        pixelSize > 0)
        entry.ttf = TTF_OpenFontIndexRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1,
                                        pixelSize, 0);
    if (!entry.ttf)
        Log::Error("Font " + font->Path() + " cannot be drawn at size " + std::to_string(pixelSize) + ": " +
                   TTF_GetError());
    else if (bold)
        TTF_SetFontStyle(entry.ttf, TTF_STYLE_BOLD);
    // Stored even when opening failed, so the next request finds the entry and neither retries nor
    // logs.
    faces_.push_back(std::move(entry));
    return static_cast<uint32_t>(faces_.size() - 1);
}

const GlyphAtlas::Picture& GlyphAtlas::Find(uint32_t face, char32_t code) {
    static const Picture kNothing;
    if (face >= faces_.size()) return kNothing;
    // The face fills the upper 32 bits and the character the lower: face 2 with code 0x41 gives
    // 0x200000041, so no two pairs collide.
    const uint64_t key = static_cast<uint64_t>(face) << 32 | code;
    if (const auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    return glyphs_[key] = Render(faces_[face], code);
}

GlyphAtlas::Picture GlyphAtlas::Render(const FaceEntry& face, char32_t code) {
    if (!face.ttf) return {};
    // Drawn in opaque white, so the alpha alone carries the coverage.
    Surface rendered(TTF_RenderGlyph32_Blended(face.ttf, code, SDL_Color{255, 255, 255, 255}));
    if (!rendered) return {};
    if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
        rendered.reset(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!rendered) return {};
    }
    // The ink is what the layout measured; the rendered picture also holds the bearings around it.
    const int w = rendered->w, h = rendered->h;
    auto alpha = [&](int x, int y) {
        const auto* row =
            static_cast<const uint8_t*>(rendered->pixels) + static_cast<ptrdiff_t>(y) * rendered->pitch;
        // In this packed format alpha is the top byte of the 32-bit value, whatever the machine's
        // byte order.
        return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
    };
    // The bounds start inside out, so a glyph without a single covered pixel, such as a space,
    // leaves right below left and takes no room on a page.
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (alpha(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < left) return {};
    const int inkW = right - left + 1, inkH = bottom - top + 1;
    size_t pageIndex = 0;
    int px = 0, py = 0;
    if (!Place(inkW + 2 * kPadding, inkH + 2 * kPadding, pageIndex, px, py)) return {};
    // Taken only after Place, which may add a page and move the others in memory.
    Page& page = pages_[pageIndex];
    px += kPadding;
    py += kPadding;
    for (int y = 0; y < inkH; ++y) {
        uint8_t* dst =
            page.coverage.data() + static_cast<size_t>(py + y) * kPageSize + static_cast<size_t>(px);
        for (int x = 0; x < inkW; ++x) dst[x] = alpha(left + x, top + y);
    }
    // The dirty rows are half open: ink 12 high at row 1 marks 1 up to 13.
    page.dirtyTop = std::min(page.dirtyTop, py);
    page.dirtyBottom = std::max(page.dirtyBottom, py + inkH);
    const float s = 1.0f / kPageSize;
    return {page.texture, Rect{static_cast<float>(px) * s, static_cast<float>(py) * s,
                               static_cast<float>(inkW) * s, static_cast<float>(inkH) * s}};
}

bool GlyphAtlas::Place(int width, int height, size_t& page, int& x, int& y) {
    if (width > kPageSize || height > kPageSize) return false;
    // Starts a new row when the current one is too narrow: at x 1000 a width of 30 would reach
    // 1030, past 1024, so x returns to 0 and y drops by the tallest glyph of the row. Only the
    // last page is tried; space left on earlier ones is not revisited.
    auto fits = [&](Page& p) {
        if (p.x + width > kPageSize) {
            p.x = 0;
            p.y += p.rowHeight;
            p.rowHeight = 0;
        }
        return p.y + height <= kPageSize;
    };
    if (pages_.empty() || !fits(pages_.back())) {
        Page fresh;
        // Zeroed and uploaded whole, so the padding around glyphs is transparent.
        fresh.coverage.assign(static_cast<size_t>(kPageSize) * kPageSize, 0);
        glGenTextures(1, &fresh.texture);
        glBindTexture(GL_TEXTURE_2D, fresh.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kPageSize, kPageSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                     fresh.coverage.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        // Page has no destructor of its own, so moving it does not delete the texture name.
        pages_.push_back(std::move(fresh));
    }
    page = pages_.size() - 1;
    Page& p = pages_.back();
    x = p.x;
    y = p.y;
    p.x += width;
    p.rowHeight = std::max(p.rowHeight, height);
    return true;
}

void GlyphAtlas::Upload() {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (Page& p : pages_) {
        // An untouched page has top 1024 and bottom 0, which reads as empty; the reset below
        // restores that state.
        if (p.dirtyBottom <= p.dirtyTop) continue;
        glBindTexture(GL_TEXTURE_2D, p.texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, p.dirtyTop, kPageSize, p.dirtyBottom - p.dirtyTop, GL_RED,
                        GL_UNSIGNED_BYTE, p.coverage.data() + static_cast<size_t>(p.dirtyTop) * kPageSize);
        p.dirtyTop = kPageSize;
        p.dirtyBottom = 0;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace Engine
