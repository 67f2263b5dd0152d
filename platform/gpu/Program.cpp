/*
 * Compiles two shader stages and links them into one GL program. It keeps the source pointers
 * rather than any compiled result, which lets `use` build the same program again whenever the
 * handle is empty. The constructor links at once, so a faulty source shows up there, with the
 * driver's message.
 */
#include "platform/gpu/Program.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

using Message = std::array<char, 512>;

void attachShader(GLuint program, GLenum stage, const char* source) {
    // GLSL wants `#version` before everything else, so the shared head goes in as the first piece.
    // The null lengths below mean that both pieces end in a zero.
    const std::array pieces{"#version 300 es\nprecision highp float;\n", source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marked: it goes with the program.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("cannot compile a shader: ") + message.data());
}

}  // namespace

Program::Program(const char* vertexSource, const char* fragmentSource)
    : _vertexSource(vertexSource), _fragmentSource(fragmentSource) {
    link();
}

void Program::use() const {
    if (!_program) link();
    glUseProgram(_program.name());
}

void Program::link() const {
    _program = GlHandle(GlHandle::Kind::Program);
    attachShader(_program.name(), GL_VERTEX_SHADER, _vertexSource);
    attachShader(_program.name(), GL_FRAGMENT_SHADER, _fragmentSource);
    glLinkProgram(_program.name());

    GLint linked = GL_FALSE;
    glGetProgramiv(_program.name(), GL_LINK_STATUS, &linked);
    if (linked) return;
    Message message{};
    glGetProgramInfoLog(_program.name(), message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("cannot link a shader: ") + message.data());
}

// Asks the program as it stands and never links, so after a lost context `use` has to come first.
// A name the linked program does not use gives -1.
int Program::uniform(const char* name) const {
    return glGetUniformLocation(_program.name(), name);
}

}  // namespace platform
