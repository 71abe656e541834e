/*
 * Decodes pictures with SDL_image and turns them into textures with premultiplied alpha. Both
 * public calls go through Decode, which settles on one pixel format and throws on failure.
 * Rasterize has an SVG drawn at the wanted size, but decodes a PNG in full and then halves it step
 * by step.
 */
#include "engine/render/SpriteFile.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/render/SdlSurface.h"

namespace Engine::SpriteFile {
namespace {

bool IsSvg(const std::string& asset) { return asset.ends_with(".svg"); }

// An SVG is fitted into `pixels`, or has its own size when they are zero.
SdlSurface Decode(const std::string& asset, glm::ivec2 pixels = {0, 0}) {
  const std::string bytes = Assets::Read(asset);
  SdlSurface decoded;
  if (SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))) {
    // Neither loader closes the stream, so that is done by hand, while `bytes`, which it reads
    // from without a copy, is still alive.
    decoded.reset(IsSvg(asset) ? IMG_LoadSizedSVG_RW(stream, pixels.x, pixels.y) : IMG_LoadPNG_RW(stream));
    SDL_RWclose(stream);
  }
  // The conversion finishes before reset frees the surface it reads. If it fails, the null result
  // is caught by the check below.
  if (decoded) decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!decoded || decoded->w <= 0 || decoded->h <= 0) {
    throw FatalError(fmt::format("Cannot read the picture {}: {}", Assets::PathOf(asset).string(), SDL_GetError()));
  }
  return decoded;
}

std::shared_ptr<Texture> Premultiplied(const SDL_Surface& surface, int width, int height) {
  auto texture = std::make_shared<Texture>(width, height);
  uint8_t* out = texture->Pixels().data();
  for (int y = 0; y < height; ++y) {
    // Rows are found by the pitch because a surface may pad them, whereas the texture's rows are
    // tightly packed.
    const uint8_t* in = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
    for (int x = 0; x < width; ++x, in += 4) {
      // Adding 127 rounds to the nearest value: 100 at alpha 50 gives 5127 / 255 = 20, where plain
      // division would give 19.
      for (int channel = 0; channel < 3; ++channel) *out++ = (in[channel] * in[3] + 127) / 255;
      *out++ = in[3];
    }
  }
  return texture;
}

std::shared_ptr<Texture> Halved(const Texture& full) {
  // An odd side rounds up, and the clamp in `at` repeats the last row or column: a width of 5
  // becomes 3, the last one averaging column 4 with itself.
  auto half = std::make_shared<Texture>((full.Width() + 1) / 2, (full.Height() + 1) / 2);
  const auto at = [&](int x, int y, int channel) {
    return full.Pixels()[(std::min(y, full.Height() - 1) * full.Width() + std::min(x, full.Width() - 1)) * 4 + channel];
  };
  uint8_t* out = half->Pixels().data();
  for (int y = 0; y < full.Height(); y += 2) {
    for (int x = 0; x < full.Width(); x += 2) {
      // A plain average is right only because the colours are premultiplied: a transparent pixel
      // adds no colour of its own.
      for (int c = 0; c < 4; ++c) *out++ = (at(x, y, c) + at(x + 1, y, c) + at(x, y + 1, c) + at(x + 1, y + 1, c)) / 4;
    }
  }
  return half;
}

}  // namespace

Vec2 Measure(const std::string& asset) {
  const SdlSurface surface = Decode(asset);
  return {surface->w, surface->h};
}

std::shared_ptr<Texture> Rasterize(const std::string& asset, Vec2 size, float scale) {
  // The decoder rounds its size up, which can leave an empty last row or column; those are cut off.
  const glm::ivec2 pixels = glm::max(glm::round(size * scale), 1.f);
  const SdlSurface surface = Decode(asset, glm::ceil(size * scale));
  // At 10.3 pixels the decoder is asked for 11 and the texture keeps 10. The minimum covers a
  // surface that came out smaller when the SVG was fitted in.
  if (IsSvg(asset)) return Premultiplied(*surface, std::min(surface->w, pixels.x), std::min(surface->h, pixels.y));

  auto texture = Premultiplied(*surface, surface->w, surface->h);
  // Stops before the picture would get smaller than asked: 0.25 halves twice, 0.3 only once. The
  // scale must be above zero for the loop to end.
  for (; scale <= 0.5f; scale *= 2) texture = Halved(*texture);
  return texture;
}

}  // namespace Engine::SpriteFile
