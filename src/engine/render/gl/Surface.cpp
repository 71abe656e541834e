/*
 * Pairs a multisampled framebuffer, which has depth and stencil, with a single-sampled one backed
 * by a texture. Drawing starts on the first, Resolve averages its samples into the second, and
 * Read and CopyTo take their pixels from there, so they see only what has been resolved or drawn
 * directly on it. These methods leave their framebuffer bindings changed.
 */
#include "engine/render/gl/Surface.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Assets.h"

namespace Engine::Gl {
namespace {

constexpr int kSamples = 4;  // every OpenGL ES 3 driver has this many

// Attaches to whichever framebuffer is bound at the time.
void AttachSamples(GLuint renderbuffer, GLenum attachment, GLenum format, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void RequireComplete(glm::ivec2 size) {
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
  throw FatalError(fmt::format("The graphics driver cannot draw a picture of {} x {} pixels", size.x, size.y));
}

}  // namespace

Surface::Surface(glm::ivec2 size) : _size(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, _antiAliased);
  AttachSamples(_samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
  AttachSamples(_depthStencil, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size);
  RequireComplete(size);

  glBindTexture(GL_TEXTURE_2D, _texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
  RequireComplete(size);
}

void Surface::DrawAntiAliased() const { DrawOn(_antiAliased); }

void Surface::DrawResolved() const { DrawOn(_resolved); }

void Surface::DrawOn(GLuint framebuffer) const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, _size.x, _size.y);
}

void Surface::Resolve() const {
  // Binds the texture's framebuffer for both reading and drawing, so the anti-aliased one must be
  // bound for reading afterwards. Drawing then carries on over the resolved picture.
  DrawResolved();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _antiAliased);
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Picture Surface::Read() const {
  std::vector<uint8_t> drawn(static_cast<size_t>(_size.x) * _size.y * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved);
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, drawn.data());

  Picture picture{_size.x, _size.y, std::vector<uint8_t>(drawn.size())};
  uint8_t* out = picture.rgba.data();
  // OpenGL delivers the bottom row first, while the picture starts with the top one.
  for (int y = _size.y - 1; y >= 0; --y) {
    const uint8_t* in = &drawn[static_cast<size_t>(y) * _size.x * 4];
    for (int x = 0; x < _size.x; ++x, in += 4) {
      // Additive light has no alpha of its own, and is given just enough to carry it.
      const int alpha = std::max({in[0], in[1], in[2], in[3]});
      // Undoes the premultiplication: (64, 0, 0, 128) becomes (127, 0, 0, 128). Additive light of
      // (100, 50, 0, 0) gets alpha 100 and becomes (255, 127, 0, 100). As alpha is the largest
      // channel, no result exceeds 255.
      for (int channel = 0; channel < 3; ++channel) *out++ = alpha ? in[channel] * 255 / alpha : 0;
      *out++ = alpha;
    }
  }
  return picture;
}

void Surface::CopyTo(GLuint framebuffer, glm::ivec2 corner) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  const glm::ivec2 end = corner + _size;
  glBlitFramebuffer(0, 0, _size.x, _size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace Engine::Gl
