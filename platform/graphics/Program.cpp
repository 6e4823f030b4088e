/*
 * Compiles and links two shaders into one GL program and finds its uniforms. No compile status is
 * asked for: a shader that failed makes the link fail, and the link's log is what gets reported.
 */
#include "platform/graphics/Program.h"

#include <GLES3/gl3.h>

#include <array>

#include "platform/core/Log.h"

namespace glimmer {

namespace {

void attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // It lives on for as long as the program holds it.
  glDeleteShader(shader);
}

}  // namespace

Program::Program(const char* name, const char* vertexSource, const char* fragmentSource) {
  attach(object_.name(), GL_VERTEX_SHADER, vertexSource);
  attach(object_.name(), GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(object_.name());

  GLint linked = GL_FALSE;
  glGetProgramiv(object_.name(), GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    std::array<char, 512> reason{};
    // A longer log is cut to 511 characters and the closing zero.
    glGetProgramInfoLog(object_.name(), reason.size(), nullptr, reason.data());
    logError("cannot build {}: {}", name, reason.data());
  }
}

void Program::use() const { glUseProgram(object_.name()); }

// Gives -1 for a name that the linked program does not use, and GL ignores values set there.
int Program::uniform(const char* name) const { return glGetUniformLocation(object_.name(), name); }

}  // namespace glimmer
