#include "engine/backend/sdl/QuadBatcher.h"

#include <algorithm>
#include <string>

namespace Engine {

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSlot;
uniform vec4 uScaleOffset;
out vec2 vPos;
out vec2 vUV;
out vec4 vColor;
flat out int vSlot;
void main() {
    vPos = aPos;
    vUV = aUV;
    vColor = aColor;
    vSlot = int(aSlot + 0.5);
    gl_Position = vec4(aPos * uScaleOffset.xy + uScaleOffset.zw, 0.0, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
in vec2 vPos;
in vec2 vUV;
in vec4 vColor;
flat in int vSlot;
uniform sampler2D uTex[8];
uniform vec4 uClip;
uniform vec2 uSoft;
uniform int uClipOn;
uniform int uLook;
uniform float uAmount;
uniform sampler2D uLookTex;
uniform vec4 uLookColor;
uniform vec2 uShift;
out vec4 fragColor;
vec4 Sample() {
    if (vSlot == 0) return texture(uTex[0], vUV);
    if (vSlot == 1) return texture(uTex[1], vUV);
    if (vSlot == 2) return texture(uTex[2], vUV);
    if (vSlot == 3) return texture(uTex[3], vUV);
    if (vSlot == 4) return texture(uTex[4], vUV);
    if (vSlot == 5) return texture(uTex[5], vUV);
    if (vSlot == 6) return texture(uTex[6], vUV);
    return texture(uTex[7], vUV);
}
vec3 ToHsv(vec3 c) {
    vec4 k = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
    vec4 p = mix(vec4(c.bg, k.wz), vec4(c.gb, k.xy), step(c.b, c.g));
    vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
    float d = q.x - min(q.w, q.y);
    return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + 1e-10)), d / (q.x + 1e-10), q.x);
}
vec3 ToRgb(vec3 c) {
    vec3 p = abs(fract(c.xxx + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0);
    return c.z * mix(vec3(1.0), clamp(p - 1.0, 0.0, 1.0), c.y);
}
vec4 Look(vec4 t) {
    if (uLook == 1) return vec4(vColor.rgb, (uAmount > 0.0 && t.r <= uAmount) ? vColor.a : 0.0);
    if (uLook == 2) return t * texture(uLookTex, vUV) * vColor;
    if (uLook == 3) return vec4(vec3(dot(t.rgb, vec3(0.299, 0.587, 0.114))), t.a) * uLookColor * vColor;
    if (uLook == 4) {
        vec3 hsv = ToHsv(t.rgb);
        hsv.yz = clamp(hsv.yz * uShift, 0.0, 1.0);
        return vec4(ToRgb(hsv), t.a) * vColor;
    }
    return t * vColor;
}
void main() {
    vec4 c = Look(Sample());
    if (uClipOn == 1) {
        vec2 inside = min(vPos - uClip.xy, uClip.zw - vPos);
        if (inside.x < 0.0 || inside.y < 0.0) discard;
        vec2 fade = vec2(uSoft.x > 0.0 ? clamp(inside.x / uSoft.x, 0.0, 1.0) : 1.0,
                         uSoft.y > 0.0 ? clamp(inside.y / uSoft.y, 0.0, 1.0) : 1.0);
        c.a *= fade.x * fade.y;
    }
    fragColor = c;
}
)";

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

Result<std::unique_ptr<QuadBatcher>> QuadBatcher::Create() {
    auto program = GlProgram::Build(kVertex, kFragment);
    if (!program) return Error{program.error()};
    return std::unique_ptr<QuadBatcher>(new QuadBatcher(std::move(program.value())));
}

QuadBatcher::QuadBatcher(std::unique_ptr<GlProgram> program) : program_(std::move(program)) {
    program_->Use();
    uScaleOffset_ = program_->Uniform("uScaleOffset");
    uClip_ = program_->Uniform("uClip");
    uSoft_ = program_->Uniform("uSoft");
    uClipOn_ = program_->Uniform("uClipOn");
    uLook_ = program_->Uniform("uLook");
    uAmount_ = program_->Uniform("uAmount");
    uLookColor_ = program_->Uniform("uLookColor");
    uShift_ = program_->Uniform("uShift");
    glUniform1i(program_->Uniform("uLookTex"), kSlots);
    for (int i = 0; i < kSlots; ++i)
        glUniform1i(program_->Uniform(("uTex[" + std::to_string(i) + "]").c_str()), i);

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, rgba)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, slot)));
    glBindVertexArray(0);

    const uint32_t texel = 0xFFFFFFFFu;
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &texel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

QuadBatcher::~QuadBatcher() {
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void QuadBatcher::SetState(const QuadState& state) {
    state_ = state;
    stateChanged_ = true;
}

// A new state is compared with the open batch's once, at its first quad, rather than at every quad.
int QuadBatcher::SlotFor(GLuint texture) {
    const bool sameState = !batches_.empty() && (!stateChanged_ || batches_.back().state == state_);
    stateChanged_ = false;
    if (sameState) {
        Batch& b = batches_.back();
        for (int i = 0; i < b.slotCount; ++i)
            if (b.textures[static_cast<size_t>(i)] == texture) return i;
        if (b.slotCount < kSlots) {
            b.textures[static_cast<size_t>(b.slotCount)] = texture;
            return b.slotCount++;
        }
    }
    Batch b;
    b.state = state_;
    b.textures[0] = texture;
    b.slotCount = 1;
    b.firstQuad = static_cast<uint32_t>(vertices_.size() / 4);
    batches_.push_back(b);
    return 0;
}

void QuadBatcher::Quad(GLuint texture, const DrawCorners& c, const Rect& uv, const Color& color) {
    const float slot = static_cast<float>(SlotFor(texture ? texture : white_));
    ++batches_.back().quadCount;
    const uint8_t r = Byte(color.r), g = Byte(color.g), b = Byte(color.b), a = Byte(color.a);
    const float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    vertices_.push_back({c[0].x, c[0].y, u0, v1, {r, g, b, a}, slot});
    vertices_.push_back({c[1].x, c[1].y, u0, v0, {r, g, b, a}, slot});
    vertices_.push_back({c[2].x, c[2].y, u1, v0, {r, g, b, a}, slot});
    vertices_.push_back({c[3].x, c[3].y, u1, v1, {r, g, b, a}, slot});
}

void QuadBatcher::EnsureIndices(size_t quads) {
    if (quads <= indexQuads_) return;
    indexQuads_ = std::max(quads, indexQuads_ * 2);
    std::vector<uint32_t> indices;
    indices.reserve(indexQuads_ * 6);
    for (uint32_t q = 0; q < indexQuads_; ++q)
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + k);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
}

void QuadBatcher::Flush() {
    if (vertices_.empty()) {
        batches_.clear();
        return;
    }
    program_->Use();
    glBindVertexArray(vao_);
    EnsureIndices(vertices_.size() / 4);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const size_t bytes = vertices_.size() * sizeof(Vertex);
    // A fresh store each flush, so the driver need not wait for the previous frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), vertices_.data(), GL_STREAM_DRAW);
    for (const Batch& b : batches_) {
        if (b.quadCount == 0) continue;
        const QuadState& s = b.state;
        glUniform4f(uScaleOffset_, s.scale.x, s.scale.y, s.offset.x, s.offset.y);
        glUniform1i(uClipOn_, s.clipped ? 1 : 0);
        glUniform4f(uClip_, s.clip.x, s.clip.y, s.clip.x + s.clip.width, s.clip.y + s.clip.height);
        glUniform2f(uSoft_, s.softness.x, s.softness.y);
        glUniform1i(uLook_, static_cast<int>(s.look));
        glUniform1f(uAmount_, s.amount);
        glUniform4f(uLookColor_, s.lookColor.r, s.lookColor.g, s.lookColor.b, s.lookColor.a);
        glUniform2f(uShift_, s.saturation, s.value);
        glActiveTexture(GL_TEXTURE0 + kSlots);
        glBindTexture(GL_TEXTURE_2D, s.lookTexture ? s.lookTexture : white_);
        for (int i = 0; i < b.slotCount; ++i) {
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(i));
            glBindTexture(GL_TEXTURE_2D, b.textures[static_cast<size_t>(i)]);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.quadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(b.firstQuad) * 6 * sizeof(uint32_t)));
        ++drawCalls_;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    // Sends the draws to a driver that runs commands on its own thread now; held until the swap, they
    // would be run on this one while it waits.
    glFlush();
    vertices_.clear();
    batches_.clear();
}

}  // namespace Engine
