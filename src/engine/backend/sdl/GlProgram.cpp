/*
 * Compiles two shader sources and links them into a program that the returned object owns and
 * deletes. Each failing step frees the GL objects made so far and returns the driver's log,
 * prefixed with the stage that failed. A current GL context is needed from Build through to the
 * destructor.
 */
#include "engine/backend/sdl/GlProgram.h"

#include <vector>

namespace Engine {

namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing null. With no log, the single zeroed char yields an empty
    // string.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1));
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

Result<GLuint> Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log is read before the delete, since it goes away with the shader.
        Error e{InfoLog(shader, false)};
        glDeleteShader(shader);
        return e;
    }
    return shader;
}

}  // namespace

Result<std::unique_ptr<GlProgram>> GlProgram::Build(const char* vertexSource, const char* fragmentSource) {
    auto vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    if (!vertex) return Error{"vertex shader: " + vertex.error()};
    auto fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!fragment) {
        glDeleteShader(*vertex);
        return Error{"fragment shader: " + fragment.error()};
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, *vertex);
    glAttachShader(program, *fragment);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion and go when the program does, so this covers
    // both link outcomes.
    glDeleteShader(*vertex);
    glDeleteShader(*fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Error e{"link: " + InfoLog(program, true)};
        glDeleteProgram(program);
        return e;
    }
    return std::unique_ptr<GlProgram>(new GlProgram(program));
}

GlProgram::~GlProgram() {
    glDeleteProgram(id_);
}

}  // namespace Engine
