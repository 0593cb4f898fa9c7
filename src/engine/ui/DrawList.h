#pragma once
// What the UI asks a backend to draw in one frame, as plain data: panels in drawing order, each with its
// clip rectangle and its items in order, an item being a textured quad or a run of glyphs of one font.
// Positions are UI units of the root (origin at the screen's centre, y up); `pixelsPerUnit` turns them
// into pixels. Colours already carry the widget's, its panel's and the markup's tint and alpha; each item
// carries its widget's material, whose look the backend gives it.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/assets/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UIEnums.h"

namespace Engine {

// Corners in the order bottom left, top left, top right, bottom right.
using DrawCorners = std::array<Vector2, 4>;

struct DrawQuad {
    std::shared_ptr<const Texture> texture;  // null: a plain colour (underlines, untextured widgets)
    DrawCorners corners;
    Rect uv;  // 0..1 across the texture, v down from its top edge
    Color color;
    std::shared_ptr<const Texture2D> drawn;  // in place of `texture`: one drawn into by code
    std::shared_ptr<const RenderTexture> rendered;  // in place of `texture`: one drawn into by a camera
};

// The backend renders each glyph of the run from the font at the run's size and puts the picture
// on the glyph's corners, which frame its ink box.
struct DrawGlyph {
    char32_t code;
    DrawCorners corners;
    Color color;
};

struct DrawGlyphRun {
    std::shared_ptr<const Font> font;
    int fontSize = 0;  // the size the glyphs are rendered at, in UI units: times pixelsPerUnit and the scale for pixels
    bool bold = false;
    UILabelEffect effect = UILabelEffect::None;
    Color effectColor;
    Vector2 effectDistance;  // UI units
    uint32_t firstGlyph = 0;
    uint32_t glyphCount = 0;
};

struct DrawItem {
    enum class Kind : uint8_t { Quad, Glyphs };
    Kind kind;
    uint32_t index;                            // into quads or runs
    std::shared_ptr<const Material> material;  // null: the toolkit's plain look
};

struct DrawPanel {
    int depth = 0;
    bool clipped = false;
    Rect clip;         // root units; only when clipped
    Vector2 softness;  // fade width inside the clip edges
    uint32_t firstItem = 0;
    uint32_t itemCount = 0;
};

struct DrawList {
    Vector2 size;  // the screen in root units
    float pixelsPerUnit = 1;
    std::vector<DrawPanel> panels;
    std::vector<DrawItem> items;
    std::vector<DrawQuad> quads;
    std::vector<DrawGlyphRun> runs;
    std::vector<DrawGlyph> glyphs;

    // Empties the lists and keeps their storage.
    void Clear() {
        panels.clear();
        items.clear();
        quads.clear();
        runs.clear();
        glyphs.clear();
    }
};

}  // namespace Engine
