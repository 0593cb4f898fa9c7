#pragma once
// Every textured quad of a frame in one vertex buffer, drawn in the order given with as few draw calls
// as the clip and look allow: up to kSlots textures share a call, each quad naming its texture's slot.
// Clipping is done per pixel against a rectangle with soft edges, so a clip change costs no state but
// a uniform.

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/backend/sdl/GlProgram.h"
#include "engine/core/Result.h"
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
};

struct QuadState {
    // The space the corners are in: clip position = corner * scale + offset.
    Vector2 scale{1, 1};
    Vector2 offset;
    bool clipped = false;
    Rect clip;  // in the corners' space
    Vector2 softness;
    QuadLook look = QuadLook::Tinted;
    float amount = 0;
    GLuint lookTexture = 0;            // Multiply; 0 multiplies by white
    Color lookColor = Color::White();  // Grey
    float saturation = 1, value = 1;   // ColorChange
    // Exact, unlike the vectors' own comparison: two states either draw alike or not.
    bool operator==(const QuadState& o) const {
        const float a[] = {scale.x,     scale.y,     offset.x,    offset.y,   clip.x, clip.y,
                           clip.width,  clip.height, softness.x,  softness.y, amount, lookColor.r,
                           lookColor.g, lookColor.b, lookColor.a, saturation, value};
        const float b[] = {o.scale.x,     o.scale.y,     o.offset.x,    o.offset.y,   o.clip.x, o.clip.y,
                           o.clip.width,  o.clip.height, o.softness.x,  o.softness.y, o.amount, o.lookColor.r,
                           o.lookColor.g, o.lookColor.b, o.lookColor.a, o.saturation, o.value};
        return clipped == o.clipped && look == o.look && lookTexture == o.lookTexture &&
               std::equal(std::begin(a), std::end(a), std::begin(b));
    }
};

class QuadBatcher {
public:
    static constexpr int kSlots = 8;

    static Result<std::unique_ptr<QuadBatcher>> Create();
    ~QuadBatcher();
    QuadBatcher(const QuadBatcher&) = delete;
    QuadBatcher& operator=(const QuadBatcher&) = delete;

    // A plain white texel, for untextured quads.
    GLuint White() const { return white_; }

    void SetState(const QuadState& state);
    // Corners bottom left, top left, top right, bottom right; uv with v down from the texture's top.
    void Quad(GLuint texture, const DrawCorners& corners, const Rect& uv, const Color& color);
    // Draws everything queued since the last call.
    void Flush();
    // Draw calls since the last reset.
    int DrawCalls() const { return drawCalls_; }
    void ResetCounters() { drawCalls_ = 0; }

private:
    struct Vertex {
        float x, y, u, v;
        uint8_t rgba[4];
        float slot;
    };
    struct Batch {
        QuadState state;
        std::array<GLuint, kSlots> textures{};
        int slotCount = 0;
        uint32_t firstQuad = 0;
        uint32_t quadCount = 0;
    };

    QuadBatcher(std::unique_ptr<GlProgram> program);
    int SlotFor(GLuint texture);
    void EnsureIndices(size_t quads);

    std::unique_ptr<GlProgram> program_;
    GLint uScaleOffset_, uClip_, uSoft_, uClipOn_, uLook_, uAmount_, uLookColor_, uShift_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
    size_t indexQuads_ = 0;
    QuadState state_;
    bool stateChanged_ = false;  // set since the last quad
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    int drawCalls_ = 0;
};

}  // namespace Engine
