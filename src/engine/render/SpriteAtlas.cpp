/*
 * Packs pictures side by side on shelves, which are stacked down square pages. Add lets a large or
 * already uploaded picture stand alone; otherwise it takes room from ShelfFor and copies the
 * picture there with a border. Room once given out is not reclaimed.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr int kPageSize = 1024;
constexpr int kLargestShared = 400;
constexpr int kShelfStep = 16;

// Also repeats the picture's edge one pixel outwards, so that filtering never reaches a neighbour.
void CopyWithBorder(const Texture& picture, Texture& page, int left, int top) {
  const int width = picture.Width(), height = picture.Height();
  Texture::Patch patch{{left - 1, top - 1}, {width + 2, height + 2}, {}};
  patch.pixels.resize(static_cast<size_t>(patch.size.x) * patch.size.y * 4);
  uint8_t* to = patch.pixels.data();
  for (int y = -1; y <= height; ++y) {
    // Clamping makes the outer rows serve twice: y = -1 copies row 0 again.
    const uint8_t* from = &picture.Pixels()[std::clamp(y, 0, height - 1) * width * 4];
    to = std::copy_n(from, 4, to);
    to = std::copy_n(from, width * 4, to);
    to = std::copy_n(from + (width - 1) * 4, 4, to);
  }
  page.Write(std::move(patch));
}

}  // namespace

SpriteAtlas::Entry SpriteAtlas::Add(std::shared_ptr<Texture> picture) {
  const int width = picture->Width(), height = picture->Height();
  // A picture that a renderer already holds has no pixels left here to copy, so it stays on its own too.
  if (std::max(width, height) > kLargestShared || picture->Pixels().empty()) return {picture, {picture.get()}};

  Shelf& shelf = ShelfFor(width + 2, height + 2);
  // The picture sits inside its border: 30 by 20 pixels on a fresh shelf at top 32 use up 32 of
  // the width and start at (1, 33).
  const int left = shelf.used + 1, top = shelf.top + 1;
  shelf.used += width + 2;
  CopyWithBorder(*picture, *shelf.page, left, top);
  const Vec2 pageSize{kPageSize};
  return {shelf.page, {shelf.page.get(), Vec2{left, top} / pageSize, Vec2{left + width, top + height} / pageSize}};
}

// The reference holds only until the next call, which may grow the vector and move the shelves.
SpriteAtlas::Shelf& SpriteAtlas::ShelfFor(int width, int height) {
  // Rounding up lets similar heights share a shelf: 22 becomes 32, and 32 stays.
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : _shelves) {
    // Limits the waste: a height of 32 may go on a shelf of 48, but not on one of 64.
    if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.used + width <= kPageSize) return shelf;
  }
  if (!_shelves.empty()) {
    // A copy, because emplace_back may reallocate and leave a reference dangling.
    const Shelf last = _shelves.back();
    const int top = last.top + last.height;
    if (top + height <= kPageSize) return _shelves.emplace_back(Shelf{last.page, top, height});
  }
  return _shelves.emplace_back(Shelf{std::make_shared<Texture>(kPageSize, kPageSize), 0, height});
}

}  // namespace Engine
