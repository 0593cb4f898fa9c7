#pragma once
// Draws a quad queue: every vertex of the frame in one buffer, then one draw call a batch, each with
// its look's own program and its one texture. A clipped batch is also held to its clip by the scissor
// test, so what lies outside a panel's clip is never shaded at all.

#include <epoxy/gl.h>

#include <memory>

#include "engine/backend/sdl/QuadPrograms.h"
#include "engine/backend/sdl/QuadQueue.h"
#include "engine/core/Result.h"
#include "engine/runtime/Platform.h"

namespace Engine {

class QuadBatcher {
public:
    static Result<std::unique_ptr<QuadBatcher>> Create(DrawPrograms programs = DrawPrograms::ByLook);
    ~QuadBatcher();
    QuadBatcher(const QuadBatcher&) = delete;
    QuadBatcher& operator=(const QuadBatcher&) = delete;

    // The plain white texel the queue's kWhite stands for.
    GLuint White() const { return white_; }

    // Draws everything queued onto a viewport of that size, and empties the queue.
    void Flush(QuadQueue& queue, Resolution viewport);
    // Draw calls since the last reset.
    int DrawCalls() const { return drawCalls_; }
    void ResetCounters() { drawCalls_ = 0; }

private:
    explicit QuadBatcher(QuadPrograms programs);
    void EnsureIndices(size_t quads);
    void Scissor(const QuadState& state, Resolution viewport);

    QuadPrograms programs_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
    size_t indexQuads_ = 0;
    int drawCalls_ = 0;
};

}  // namespace Engine
