/*
 * Runs a full-screen filter pass by pairing a shared vertex shader with a named pass's fragment
 * body. Blit asks Find for the program, which is built on first use and kept under its shader name
 * and pass number. The active uniforms are listed at build time, and SetUniforms walks that list
 * to fetch each value from the material by name. The source texture sits on a fixed unit, with the
 * material's textures on the units after it.
 */
#include "engine/backend/sdl/PassBlitter.h"

#include <array>

#include "engine/backend/sdl/FilterShaders.h"
#include "engine/log/Log.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

namespace {

// One triangle over the whole target, its corners made from the vertex number.
const char* kVertex = R"(#version 330 core
out vec2 vUV;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUV = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// This is put in front of each pass body, so a body can use these uniforms and helpers without
// declaring them, and must not carry its own #version line.
const char* kFragmentHeader = R"(#version 330 core
in vec2 vUV;
out vec4 fragColor;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
float Hash(vec2 p) {
    p = fract(p * vec2(123.34, 456.21));
    p += dot(p, p + 45.32);
    return fract(p.x * p.y);
}
)";

constexpr int kSourceUnit = 0;

}  // namespace

PassBlitter::PassBlitter(GlTextures& textures, GlRenderTargets& targets, GLuint white)
    : textures_(textures), targets_(targets), white_(white) {
    // The core profile refuses to draw without a vertex array bound, even though this one has no
    // attributes.
    glGenVertexArrays(1, &vao_);
}

PassBlitter::~PassBlitter() {
    glDeleteVertexArrays(1, &vao_);
}

const PassBlitter::Program* PassBlitter::Find(std::string_view shader, int pass) {
    // The key owns a copy of the name, since the map entry must outlive the caller's view.
    const auto key = std::make_pair(std::string(shader), pass);
    if (const auto it = programs_.find(key); it != programs_.end()) return it->second.get();
    std::unique_ptr<Program> made;
    if (const char* body = FilterPassSource(shader, pass)) {
        auto gl = GlProgram::Build(kVertex, (std::string(kFragmentHeader) + body).c_str());
        if (gl) {
            made = std::make_unique<Program>();
            made->gl = std::move(gl.value());
            GLint count = 0;
            glGetProgramiv(made->gl->Id(), GL_ACTIVE_UNIFORMS, &count);
            for (GLint i = 0; i < count; ++i) {
                std::array<char, 128> name{};
                GLint size = 0;
                GLenum type = 0;
                // Only uniforms the linked program really uses are reported, so a declared but
                // unread one costs nothing per draw.
                glGetActiveUniform(made->gl->Id(), static_cast<GLuint>(i), name.size(), nullptr, &size, &type,
                                   name.data());
                made->uniforms.push_back({made->gl->Uniform(name.data()), type, name.data()});
            }
        } else {
            Log::Warning("The shader \"" + key.first + "\" pass " + std::to_string(pass) +
                         " does not build: " + gl.error());
        }
    } else {
        Log::Warning("There is no shader \"" + key.first + "\" with a pass " + std::to_string(pass));
    }
    // The program lives behind a unique_ptr, so the returned pointer stays good as later passes
    // are added.
    return programs_.emplace(key, std::move(made)).first->second.get();
}

void PassBlitter::SetUniforms(const Program& program, Surface source, const Material* material) {
    int unit = kSourceUnit + 1;
    for (const Uniform& u : program.uniforms) {
        if (u.name == "_MainTex") {
            glUniform1i(u.location, kSourceUnit);
        } else if (u.name == "_MainTex_TexelSize") {
            const float w = static_cast<float>(source.size.width), h = static_cast<float>(source.size.height);
            // Holds one over the size, then the size: a 200 by 100 source gives (0.005, 0.01, 200,
            // 100). An empty side gives 0 instead of a division by zero.
            glUniform4f(u.location, w > 0 ? 1 / w : 0, h > 0 ? 1 / h : 0, w, h);
        } else if (!material) {
            // A copy has no material to ask, so its other uniforms keep the values the program
            // already holds.
            continue;
        } else if (u.type == GL_FLOAT) {
            glUniform1f(u.location, material->GetFloat(u.name));
        } else if (u.type == GL_FLOAT_VEC4) {
            // A colour reads as zero from the vectors and a vector as clear from the colours.
            const Color c = material->GetColor(u.name);
            const Vector4 v = material->GetVector(u.name);
            if (c.r != 0 || c.g != 0 || c.b != 0 || c.a != 0)
                glUniform4f(u.location, c.r, c.g, c.b, c.a);
            else
                glUniform4f(u.location, v.x, v.y, v.z, v.w);
        } else if (u.type == GL_SAMPLER_2D) {
            GLuint texture = white_;
            // A render texture under this name wins over a picture, and white stands in when there
            // is neither.
            if (const auto drawn = material->GetRenderTexture(u.name))
                texture = targets_.Get(*drawn).color;
            else if (const auto picture = material->GetTexture(u.name))
                texture = textures_.Get(picture);
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
            glBindTexture(GL_TEXTURE_2D, texture ? texture : white_);
            glUniform1i(u.location, unit++);
        }
    }
    // The source is bound after the loop, so texture work done there cannot displace it, and unit
    // 0 is left active.
    glActiveTexture(GL_TEXTURE0 + kSourceUnit);
    glBindTexture(GL_TEXTURE_2D, source.texture ? source.texture : white_);
}

bool PassBlitter::Blit(Surface source, GLuint framebuffer, Resolution size, const Material* material,
                       int pass) {
    const Program* program = Find(material ? std::string_view(material->Shader()) : kCopyShader, pass);
    if (!program) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.width, size.height);
    // With blending off, the pass's alpha is written as it stands and the old contents do not show
    // through.
    glDisable(GL_BLEND);
    program->gl->Use();
    SetUniforms(*program, source, material);
    glBindVertexArray(vao_);
    // Vertices 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3), so the visible square lies wholly
    // inside one triangle and has no diagonal seam.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Blending is on at return whatever it was before; the framebuffer, viewport and program stay
    // as set here.
    glEnable(GL_BLEND);
    return true;
}

}  // namespace Engine
