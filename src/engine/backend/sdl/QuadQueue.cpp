/*
 * Gathers quads into a vertex list and a list of batches. SetState only notes the state; Quad
 * decides whether the open batch can take the quad or a new one must start. Batches are never
 * reordered or merged later, so drawing order is kept.
 */
#include "engine/backend/sdl/QuadQueue.h"

namespace Engine {

namespace {

// Adding a half rounds to nearest: 0.5 becomes 128.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

void QuadQueue::SetState(const QuadState& state) {
    state_ = state;
    stateChanged_ = true;
}

// A new state is compared with the open batch's once, at its first quad, rather than at every quad.
void QuadQueue::Quad(GLuint texture, const DrawCorners& c, const Rect& uv, const Color& color) {
    // With no state set since the last quad, the open batch already holds state_, so the costly
    // comparison is skipped.
    const bool sameState = !batches_.empty() && (!stateChanged_ || batches_.back().state == state_);
    stateChanged_ = false;
    if (!sameState || batches_.back().texture != texture) {
        Batch b;
        b.state = state_;
        b.texture = texture;
        // Counted before this quad's vertices are added, so it is the quad's own index.
        b.firstQuad = static_cast<uint32_t>(vertices_.size() / 4);
        batches_.push_back(b);
    }
    ++batches_.back().quadCount;
    const uint8_t r = Byte(color.r), g = Byte(color.g), b = Byte(color.b), a = Byte(color.a);
    const float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    vertices_.push_back({c[0].x, c[0].y, u0, v1, {r, g, b, a}});
    vertices_.push_back({c[1].x, c[1].y, u0, v0, {r, g, b, a}});
    vertices_.push_back({c[2].x, c[2].y, u1, v0, {r, g, b, a}});
    vertices_.push_back({c[3].x, c[3].y, u1, v1, {r, g, b, a}});
}

std::optional<GLuint> QuadQueue::ScreenCover() const {
    if (batches_.empty()) return std::nullopt;
    const Batch& first = batches_.front();
    const QuadState& s = first.state;
    if (s.look != QuadLook::Tinted || s.clipped) return std::nullopt;
    const Vertex* q = vertices_.data();
    // All four corners carry one colour, so the first one's alpha speaks for the quad.
    if (q[0].rgba[3] != 255) return std::nullopt;
    // An upright rectangle, whichever way round its corners run.
    if (q[0].x != q[1].x || q[2].x != q[3].x || q[1].y != q[2].y || q[0].y != q[3].y) return std::nullopt;
    const float x0 = q[0].x * s.scale.x + s.offset.x, x1 = q[2].x * s.scale.x + s.offset.x;
    const float y0 = q[0].y * s.scale.y + s.offset.y, y1 = q[2].y * s.scale.y + s.offset.y;
    // Clip space runs from -1 to 1 on both axes; touching the edges exactly counts as covering.
    if (std::min(x0, x1) > -1 || std::max(x0, x1) < 1 || std::min(y0, y1) > -1 || std::max(y0, y1) < 1)
        return std::nullopt;
    return first.texture;
}

// The current state survives, so quads queued next still use it.
void QuadQueue::Clear() {
    vertices_.clear();
    batches_.clear();
}

}  // namespace Engine
