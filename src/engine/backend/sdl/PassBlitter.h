#pragma once
// Draws a texture through one pass of a named shader over a whole framebuffer, with a material's named
// floats, vectors, colours and textures (pictures or render textures) as the pass's uniforms of those
// names. Each shader pass is one program, compiled the first time it is drawn with; a pass that does
// not build is logged once and draws nothing.

#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/backend/sdl/GlProgram.h"
#include "engine/backend/sdl/GlRenderTargets.h"
#include "engine/backend/sdl/GlTextures.h"
#include "engine/render/Material.h"
#include "engine/runtime/Platform.h"

namespace Engine {

class PassBlitter {
public:
    PassBlitter(GlTextures& textures, GlRenderTargets& targets, GLuint white);
    ~PassBlitter();
    PassBlitter(const PassBlitter&) = delete;
    PassBlitter& operator=(const PassBlitter&) = delete;

    struct Surface {
        GLuint texture = 0;  // 0: a white texel
        Resolution size;
    };
    // Onto `framebuffer` of `size`, replacing what is there; without a material, a plain copy. False
    // when the shader has no such pass.
    bool Blit(Surface source, GLuint framebuffer, Resolution size, const Material* material, int pass);
    size_t ProgramCount() const { return programs_.size(); }

private:
    struct Uniform {
        GLint location;
        GLenum type;
        std::string name;
    };
    struct Program {
        std::unique_ptr<GlProgram> gl;
        std::vector<Uniform> uniforms;
    };
    const Program* Find(std::string_view shader, int pass);
    void SetUniforms(const Program& program, Surface source, const Material* material);

    GlTextures& textures_;
    GlRenderTargets& targets_;
    GLuint white_;
    GLuint vao_ = 0;
    // Null for a pass that did not build, so it is tried and logged once.
    std::map<std::pair<std::string, int>, std::unique_ptr<Program>, std::less<>> programs_;
};

}  // namespace Engine
