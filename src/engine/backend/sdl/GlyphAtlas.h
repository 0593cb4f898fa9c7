#pragma once
// Glyph pictures for drawing text, rendered through SDL_ttf the first time a character is met at a size
// and packed in rows onto one-channel pages that GL reads as white with the coverage as alpha. A page
// takes its new glyphs to GL in one upload before the frame draws.

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/math/Rect.h"

struct _TTF_Font;

namespace Engine {

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    struct Picture {
        GLuint texture = 0;  // 0: nothing to draw (a space, or a glyph that cannot be rendered)
        Rect uv;             // the ink, v down from the page's top
    };

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The face of a font at a pixel size and weight, opened once; a font that cannot be opened is
    // logged once and draws nothing.
    uint32_t Face(const std::shared_ptr<const Font>& font, int pixelSize, bool bold);
    const Picture& Find(uint32_t face, char32_t code);
    // Hands every page's new glyphs to GL.
    void Upload();

    size_t GlyphCount() const { return glyphs_.size(); }
    size_t PageCount() const { return pages_.size(); }

private:
    struct FaceEntry {
        std::shared_ptr<const Font> font;  // held so that its address stays its own
        int pixelSize;
        bool bold;
        _TTF_Font* ttf;
    };
    struct Page {
        std::vector<uint8_t> coverage;
        GLuint texture = 0;
        int x = 0, y = 0, rowHeight = 0;
        int dirtyTop = kPageSize, dirtyBottom = 0;  // rows changed since the last upload
    };

    Picture Render(const FaceEntry& face, char32_t code);
    // A free spot of the size, on the last page or a new one; false when it cannot fit a page at all.
    bool Place(int width, int height, size_t& page, int& x, int& y);

    bool ready_;
    std::vector<FaceEntry> faces_;
    std::vector<Page> pages_;
    std::unordered_map<uint64_t, Picture> glyphs_;
};

}  // namespace Engine
