#include "engine/render/gl/TextureStore.h"

namespace Engine::Gl {
namespace {

void UploadPixels(const Texture& texture) {
  // A render target that no camera has drawn yet shows nothing.
  constexpr uint8_t kNothing[4] = {};
  const bool blank = texture.IsRenderTarget();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, blank ? 1 : texture.Width(), blank ? 1 : texture.Height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, blank ? kNothing : texture.Pixels().data());
}

void SetSampling(bool tiles) {
  if (tiles) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, tiles ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, tiles ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, tiles ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace

void TextureStore::Bind(const Texture& texture, Use use) {
  Copy& copy = _copies.Of(texture);
  glBindTexture(GL_TEXTURE_2D, copy.surface ? copy.surface->ResolvedTexture() : copy.pixels);
  if (!copy.surface && copy.version != texture.Version()) {
    UploadPixels(texture);
    copy.version = texture.Version();
    copy.use.reset();
  }
  if (copy.use != use) SetSampling(use == Use::Tiles);
  copy.use = use;
}

const Surface& TextureStore::SurfaceOf(const Texture& target) {
  Copy& copy = _copies.Of(target);
  if (!copy.surface) {
    copy.surface.emplace(glm::ivec2{target.Width(), target.Height()});
    copy.use.reset();
  }
  return *copy.surface;
}

}  // namespace Engine::Gl
