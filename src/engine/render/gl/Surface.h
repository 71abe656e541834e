#pragma once

#include "engine/math/Math.h"
#include "engine/render/Picture.h"
#include "engine/render/gl/GlObject.h"

namespace Engine::Gl {

// Something to draw on: an anti-aliased buffer with depth and stencil, and the plain texture that it is resolved into.
// Its colours have premultiplied alpha.
class Surface {
 public:
  explicit Surface(glm::ivec2 size);

  glm::ivec2 Size() const { return _size; }
  GLuint ResolvedTexture() const { return _texture; }

  void DrawAntiAliased() const;
  // Later drawing goes straight to the texture: much cheaper, but without depth or smoothed edges.
  void Resolve() const;
  void DrawResolved() const;

  Picture Read() const;
  // Into another framebuffer, with its bottom-left corner at `corner`.
  void CopyTo(GLuint framebuffer, glm::ivec2 corner) const;

 private:
  void DrawOn(GLuint framebuffer) const;

  glm::ivec2 _size;
  Renderbuffer _samples;
  Renderbuffer _depthStencil;
  Framebuffer _antiAliased;
  TextureObject _texture;
  Framebuffer _resolved;
};

}  // namespace Engine::Gl
