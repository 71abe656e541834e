// Owners of OpenGL's objects. The context that made one must be current when it is destroyed.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

namespace Engine::Gl {

template <auto Generate, auto Delete>
class Object {
 public:
  Object() { Generate(1, &_name); }
  ~Object() { Delete(1, &_name); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  operator GLuint() const { return _name; }

 private:
  GLuint _name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Feeds a shader input from floats in the bound array buffer: once for each vertex, or once for each instance.
inline void FloatAttribute(GLuint location, int count, int stride, size_t offset, bool perInstance = false) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
  glVertexAttribDivisor(location, perInstance);
}

template <class List>
void Upload(GLenum target, GLuint buffer, const List& list, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, list.size() * sizeof(list[0]), list.data(), usage);
}

}  // namespace Engine::Gl
