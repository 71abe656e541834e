/*
 * Reads single pixels of a captured frame and saves the frame as a PNG, both from the same byte
 * vector.
 */
#include "engine/render/Picture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/render/SdlSurface.h"

namespace Engine {

Color Picture::At(int x, int y) const {
  // Rows are stored top first while y counts from the bottom, so with a height of 10, y = 0 reads
  // row 9.
  const uint8_t* pixel = &rgba.at(static_cast<size_t>((height - 1 - y) * width + x) * 4);
  return Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Picture::SavePng(const std::filesystem::path& file) const {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // The surface borrows the bytes of `rgba` instead of copying them, so the vector must stay
  // unchanged until the PNG is written.
  const SdlSurface surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32)};
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace Engine
