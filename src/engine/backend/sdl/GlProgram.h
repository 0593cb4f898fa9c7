#pragma once
// One linked shader program; compile and link errors come back as text.

#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "engine/core/Result.h"

namespace Engine {

class GlProgram {
public:
    static Result<std::unique_ptr<GlProgram>> Build(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    GLuint Id() const { return id_; }

private:
    explicit GlProgram(GLuint id) : id_(id) {}
    GLuint id_;
};

}  // namespace Engine
