#pragma once
// The textured quads of a frame in drawing order, gathered into batches that one draw call each can
// show: a batch is a run of quads of one texture under one state. Nothing here touches GL, so turning
// a frame into batches costs what it costs here alone.

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/DrawList.h"

namespace Engine {

// How a quad's texture is used.
enum class QuadLook : int32_t {
    Tinted = 0,       // texture times colour
    Wipe = 1,         // the colour where the texture's grey is at most the amount, nothing elsewhere
    Multiply = 2,     // texture times the look texture at the same place, times colour
    Grey = 3,         // the texture's brightness as grey, times the look colour and the colour
    ColorChange = 4,  // the texture with its saturation and value scaled, times colour
    // Grey and ColorChange also raise the texture's alpha by the alpha lift before the colour.
    // The texture is the frame, pixel for pixel: LED lamps of `cell` pixels, blended in by the amount.
    Led = 5,
    // The shape alone: the texture's alpha times the look texture's, in the colour, or in white when
    // the amount is 0 (the colour's alpha still applies).
    Silhouette = 6,
    // The texture's shapes laid on the ground as the shadows a low light casts, in the colour.
    CastShadow = 7,
};
inline constexpr int kQuadLooks = 8;

struct QuadState {
    // The space the corners are in: clip position = corner * scale + offset.
    Vector2 scale{1, 1};
    Vector2 offset;
    bool clipped = false;
    Rect clip;  // in the corners' space
    Vector2 softness;
    QuadLook look = QuadLook::Tinted;
    float amount = 0;
    GLuint lookTexture = 0;            // Multiply, Silhouette; 0 multiplies by white
    Color lookColor = Color::White();  // Grey
    float saturation = 1, value = 1;   // ColorChange
    float alphaLift = 0;               // Grey, ColorChange
    float cell = 0;                    // Led
    // Exact, unlike the vectors' own comparison: two states either draw alike or not.
    bool operator==(const QuadState& o) const {
        const float a[] = {scale.x,     scale.y,     offset.x,    offset.y,   clip.x, clip.y,
                           clip.width,  clip.height, softness.x,  softness.y, amount, lookColor.r,
                           lookColor.g, lookColor.b, lookColor.a, saturation, value, alphaLift, cell};
        const float b[] = {o.scale.x,     o.scale.y,     o.offset.x,    o.offset.y,   o.clip.x, o.clip.y,
                           o.clip.width,  o.clip.height, o.softness.x,  o.softness.y, o.amount, o.lookColor.r,
                           o.lookColor.g, o.lookColor.b, o.lookColor.a, o.saturation, o.value, o.alphaLift, o.cell};
        return clipped == o.clipped && look == o.look && lookTexture == o.lookTexture &&
               std::equal(std::begin(a), std::end(a), std::begin(b));
    }
};

class QuadQueue {
public:
    // The texture of a plain white texel, for untextured quads.
    static constexpr GLuint kWhite = 0;

    struct Vertex {
        float x, y, u, v;
        uint8_t rgba[4];
    };
    struct Batch {
        QuadState state;
        GLuint texture = kWhite;
        uint32_t firstQuad = 0;
        uint32_t quadCount = 0;
    };

    void SetState(const QuadState& state);
    // Corners bottom left, top left, top right, bottom right; uv with v down from the texture's top.
    void Quad(GLuint texture, const DrawCorners& corners, const Rect& uv, const Color& color);

    // The texture of the first quad where that quad alone hides everything under it, as far as the
    // queue can tell: fully opaque colour, the plain look, no clip, and corners that cover the whole
    // screen. Whether the texture itself is opaque is the caller's to know.
    std::optional<GLuint> ScreenCover() const;

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<Batch>& Batches() const { return batches_; }
    bool Empty() const { return vertices_.empty(); }
    void Clear();

private:
    QuadState state_;
    bool stateChanged_ = false;  // set since the last quad
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace Engine
