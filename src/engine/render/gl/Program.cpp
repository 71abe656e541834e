/*
 * Compiles and links a vertex and a fragment shader into one program, and remembers where its
 * uniforms are. Compile logs are only collected: a shader that failed to compile makes the link
 * fail, and that is where the error is raised.
 */
#include "engine/render/gl/Program.h"

#include <string>

#include "engine/core/Assets.h"

namespace Engine::Gl {
namespace {

constexpr int kLogSize = 1024;

// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, const char* defines, const char* source) {
  // The version must be the very first line, so the defines can only follow it.
  const char* pieces[] = {"#version 300 es\nprecision highp float;\n", defines, "\n", source};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, std::size(pieces), pieces, nullptr);
  glCompileShader(shader);
  char log[kLogSize] = "";
  glGetShaderInfoLog(shader, kLogSize, nullptr, log);
  glAttachShader(program, shader);
  // Only marks it: the shader lives on while it is attached.
  glDeleteShader(shader);
  return log;
}

}  // namespace

Program::Program(const char* vertexSource, const char* fragmentSource, const char* defines) : _name(glCreateProgram()) {
  std::string complaints = Attach(_name, GL_VERTEX_SHADER, defines, vertexSource);
  complaints += Attach(_name, GL_FRAGMENT_SHADER, defines, fragmentSource);
  glLinkProgram(_name);
  GLint linked = GL_FALSE;
  glGetProgramiv(_name, GL_LINK_STATUS, &linked);
  if (linked) return;

  char log[kLogSize] = "";
  glGetProgramInfoLog(_name, kLogSize, nullptr, log);
  // A constructor that throws gets no destructor call.
  glDeleteProgram(_name);
  throw FatalError("The graphics driver refused a shader: " + complaints + log);
}

Program::~Program() { glDeleteProgram(_name); }

GLint Program::Locate(const char* uniform) {
  auto [entry, isNew] = _locations.try_emplace(uniform);
  // A missing uniform is remembered as -1, which glUniform calls ignore.
  if (isNew) entry->second = glGetUniformLocation(_name, uniform);
  return entry->second;
}

}  // namespace Engine::Gl
