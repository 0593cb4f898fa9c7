/*
 * Turns a finished QuadQueue into GL draws. Flush uploads the queue's vertices in one go, makes
 * sure the shared index buffer is long enough, then walks the batches in order, setting program,
 * uniforms, scissor and textures before each draw. The vertex array, buffers and white texel are
 * made once in the constructor and reused by each flush. Flush sets neither framebuffer, viewport
 * nor blending, so the caller must have those ready, and a GL context must be current from
 * creation to destruction.
 */
#include "engine/backend/sdl/QuadBatcher.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace Engine {

// The programs are built before the batcher exists, so a shader failure returns its error with no
// buffers or textures made yet.
Result<std::unique_ptr<QuadBatcher>> QuadBatcher::Create(DrawPrograms programs) {
    auto built = QuadPrograms::Build(programs);
    if (!built) return Error{built.error()};
    return std::unique_ptr<QuadBatcher>(new QuadBatcher(std::move(built.value())));
}

QuadBatcher::QuadBatcher(QuadPrograms programs) : programs_(std::move(programs)) {
    using Vertex = QuadQueue::Vertex;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array remembers its element buffer, so binding it here is enough for later draws.
    // The array buffer is not remembered that way; each attribute pointer below captures it
    // instead.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, rgba)));
    glBindVertexArray(0);

    const uint32_t texel = 0xFFFFFFFFu;
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &texel);
    // The default minifying filter expects mipmaps; with only level 0 present, the texture would
    // be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

QuadBatcher::~QuadBatcher() {
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

// Must run with vao_ bound, because the element buffer binding it makes belongs to whichever
// vertex array is current.
void QuadBatcher::EnsureIndices(size_t quads) {
    if (quads <= indexQuads_) return;
    // At least doubles, so a slowly growing scene does not rebuild the indices each frame: from
    // 100 quads, a need for 120 makes room for 200.
    indexQuads_ = std::max(quads, indexQuads_ * 2);
    std::vector<uint32_t> indices;
    indices.reserve(indexQuads_ * 6);
    // Two triangles per quad sharing the diagonal from corner 0 to corner 2; quad 1 gives 4, 5, 6,
    // 4, 6, 7. The pattern does not depend on the frame's content, so the buffer is only ever
    // rewritten to grow.
    for (uint32_t q = 0; q < indexQuads_; ++q)
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + k);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
}

// The pixels of the clip rectangle and a pixel more on every side: the shader still decides each pixel
// at the edge, the scissor only spares it the ones well outside.
void QuadBatcher::Scissor(const QuadState& s, Resolution viewport) {
    const float w = static_cast<float>(viewport.width), h = static_cast<float>(viewport.height);
    const auto toPixels = [](float corner, float scale, float offset, float size) {
        return (corner * scale + offset + 1.0f) * 0.5f * size;
    };
    // Corner to clip space, then to pixels. With a scale of 0.0025, an offset of -1 and a width of
    // 800, a clip from 100 to 300 maps to pixels 100 and 300, and the scissor spans 99 to 301.
    const float xa = toPixels(s.clip.x, s.scale.x, s.offset.x, w);
    const float xb = toPixels(s.clip.x + s.clip.width, s.scale.x, s.offset.x, w);
    const float ya = toPixels(s.clip.y, s.scale.y, s.offset.y, h);
    const float yb = toPixels(s.clip.y + s.clip.height, s.scale.y, s.offset.y, h);
    const auto edge = [](float v, float size) { return static_cast<GLint>(std::clamp(v, 0.0f, size)); };
    // A negative scale swaps the two edges, hence the min and max. Clamping both to the viewport
    // also keeps the width and height from going negative, which glScissor rejects.
    const GLint x0 = edge(std::floor(std::min(xa, xb)) - 1, w), x1 = edge(std::ceil(std::max(xa, xb)) + 1, w);
    const GLint y0 = edge(std::floor(std::min(ya, yb)) - 1, h), y1 = edge(std::ceil(std::max(ya, yb)) + 1, h);
    glScissor(x0, y0, x1 - x0, y1 - y0);
}

void QuadBatcher::Flush(QuadQueue& queue, Resolution viewport) {
    if (queue.Empty()) {
        queue.Clear();
        return;
    }
    glBindVertexArray(vao_);
    // Comes after the vertex array is bound, as the index buffer may be rebound here. Each quad
    // has four vertices.
    EnsureIndices(queue.Vertices().size() / 4);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const size_t bytes = queue.Vertices().size() * sizeof(QuadQueue::Vertex);
    // A fresh store each flush, so the driver need not wait for the previous frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), queue.Vertices().data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0 + QuadPrograms::kTextureUnit);
    const QuadPrograms::Program* bound = nullptr;
    bool scissor = false;
    for (const QuadQueue::Batch& b : queue.Batches()) {
        if (b.quadCount == 0) continue;
        const QuadState& s = b.state;
        // Programs are switched only when the look or clipping differs from the previous batch,
        // but uniforms are sent for each batch, since batches sharing a program can differ in
        // state.
        const QuadPrograms::Program& p = programs_.For(s.look, s.clipped);
        if (&p != bound) {
            p.gl->Use();
            bound = &p;
        }
        glUniform4f(p.scaleOffset, s.scale.x, s.scale.y, s.offset.x, s.offset.y);
        if (s.clipped) {
            // The shader takes the two opposite corners, not a corner and a size.
            glUniform4f(p.clip, s.clip.x, s.clip.y, s.clip.x + s.clip.width, s.clip.y + s.clip.height);
            glUniform2f(p.soft, s.softness.x, s.softness.y);
            // With TextureOnly programs the shader has no clip test, so this rectangle is then the
            // only thing that limits the batch.
            Scissor(s, viewport);
        }
        if (s.clipped != scissor) {
            scissor = s.clipped;
            scissor ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
        }
        switch (s.look) {
            case QuadLook::Wipe:
                glUniform1f(p.amount, s.amount);
                break;
            case QuadLook::Multiply:
                glActiveTexture(GL_TEXTURE0 + QuadPrograms::kLookTextureUnit);
                glBindTexture(GL_TEXTURE_2D, s.lookTexture ? s.lookTexture : white_);
                // The quad's own texture is bound after the switch, so its unit has to be active
                // again here; otherwise it would replace the look texture.
                glActiveTexture(GL_TEXTURE0 + QuadPrograms::kTextureUnit);
                break;
            case QuadLook::Grey:
                glUniform4f(p.lookColor, s.lookColor.r, s.lookColor.g, s.lookColor.b, s.lookColor.a);
                glUniform1f(p.alpha, s.alphaLift);
                break;
            case QuadLook::ColorChange:
                glUniform2f(p.shift, s.saturation, s.value);
                glUniform1f(p.alpha, s.alphaLift);
                break;
            case QuadLook::Led:
                glUniform1f(p.amount, s.amount);
                glUniform1f(p.cell, s.cell);
                break;
            case QuadLook::Silhouette:
                glUniform1f(p.amount, s.amount);
                glActiveTexture(GL_TEXTURE0 + QuadPrograms::kLookTextureUnit);
                glBindTexture(GL_TEXTURE_2D, s.lookTexture ? s.lookTexture : white_);
                glActiveTexture(GL_TEXTURE0 + QuadPrograms::kTextureUnit);
                break;
            case QuadLook::Tinted:
            case QuadLook::CastShadow:
                break;
        }
        glBindTexture(GL_TEXTURE_2D, b.texture == QuadQueue::kWhite ? white_ : b.texture);
        // The last argument is a byte offset into the index buffer: a batch starting at quad 10
        // begins 10 * 6 * 4 = 240 bytes in.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.quadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(b.firstQuad) * 6 * sizeof(uint32_t)));
        ++drawCalls_;
    }
    // Left on, the last clip would also cut whatever is drawn next.
    if (scissor) glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    // Sends the draws to a driver that runs commands on its own thread now; held until the swap, they
    // would be run on this one while it waits.
    glFlush();
    queue.Clear();
}

}  // namespace Engine
