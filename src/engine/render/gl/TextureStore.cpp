/*
 * Creates driver textures on demand and sends them new pixels when they are bound. A render target
 * that has been drawn uses its surface's texture instead of uploaded pixels. The sampling mode
 * last set is remembered for each copy, and forgotten whenever the pixels or the texture behind it
 * change.
 */
#include "engine/render/gl/TextureStore.h"

#include "engine/core/Log.h"

namespace Engine::Gl {
namespace {

// Allocates the driver's texture at first use, then brings it up to date.
void Upload(const Texture& texture, bool allocated) {
  Texture::Upload upload = texture.TakeUpload();
  if (!allocated && texture.IsRenderTarget()) {
    // A render target that no camera has drawn yet shows nothing.
    constexpr uint8_t kNothing[4] = {};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, kNothing);
  } else if (!allocated) {
    // Only one renderer can own a texture's pixels.
    if (upload.whole.empty()) Log::Error("A {}x{} texture was uploaded elsewhere", texture.Width(), texture.Height());
    // Fills missing pixels with zeros, so that the driver never reads past the end of the buffer.
    upload.whole.resize(static_cast<size_t>(texture.Width()) * texture.Height() * 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 upload.whole.data());
  }
  // Patches go over the whole picture, so they must come after it.
  for (const Texture::Patch& patch : upload.patches) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.corner.x, patch.corner.y, patch.size.x, patch.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, patch.pixels.data());
  }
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
  // Upload and SetSampling work on the bound texture, so binding comes first.
  glBindTexture(GL_TEXTURE_2D, copy.surface ? copy.surface->ResolvedTexture() : copy.pixels);
  if (!copy.surface && (!copy.allocated || texture.HasUpload())) {
    Upload(texture, copy.allocated);
    copy.allocated = true;
    // New pixels leave old mipmaps behind; forgetting the use makes SetSampling build them again.
    copy.use.reset();
  }
  if (copy.use != use) SetSampling(use == Use::Tiles);
  copy.use = use;
}

const Surface& TextureStore::SurfaceOf(const Texture& target) {
  Copy& copy = _copies.Of(target);
  if (!copy.surface) {
    copy.surface.emplace(glm::ivec2{target.Width(), target.Height()});
    // Bind now picks the surface's texture, which has had no sampling set yet.
    copy.use.reset();
  }
  return *copy.surface;
}

}  // namespace Engine::Gl
