#pragma once

#include <GLES3/gl3.h>

#include <string_view>
#include <unordered_map>

#include "engine/math/Math.h"

namespace Engine::Gl {

// A linked pair of shaders.
class Program {
 public:
  // `defines` is put before both sources. Throws a FatalError with the driver's complaint.
  Program(const char* vertexSource, const char* fragmentSource, const char* defines = "");
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(_name); }
  // While it is in use. `uniform` is a string literal.
  void Set(const char* uniform, Vec3 value) { glUniform3fv(Locate(uniform), 1, &value.x); }
  void Set(const char* uniform, Vec4 value) { glUniform4fv(Locate(uniform), 1, &value.x); }
  void Set(const char* uniform, const Mat4& value) { glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x); }

 private:
  GLint Locate(const char* uniform);

  GLuint _name;
  std::unordered_map<std::string_view, GLint> _locations;
};

}  // namespace Engine::Gl
