/*
 * Hands out light handles to a shared Source and turns its file into pixels on demand. Load keeps
 * one sprite for each name, GetRegion rasterizes the file at a power of two of scale and places it
 * in the atlas, and TilingTexture keeps a separate texture. These caches live in the Source, so
 * work done through one copy of a sprite serves the others.
 */
#include "engine/render/Sprite.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/core/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteFile.h"

namespace Engine {
namespace {

// Bounds of a picture's longer side, in pixels.
constexpr float kFewestPixels = 16;
constexpr float kMostPixels = 1024;
constexpr float kTilePixels = 256;
// Being stretched by this much does not show, and can save three quarters of the memory.
constexpr float kUnseenStretch = 1.1f;

struct Library {
  // The transparent comparison allows a lookup by string_view without building a string.
  std::map<std::string, Sprite, std::less<>> byName;
  SpriteAtlas atlas;
};

std::optional<std::string> FindAsset(std::string_view name) {
  // The order matters: where both files exist, the SVG wins.
  for (const char* extension : {"svg", "png"}) {
    std::string asset = fmt::format("sprites/{}.{}", name, extension);
    if (Assets::Exists(asset)) return asset;
  }
  return std::nullopt;
}

}  // namespace

// A file is drawn anew for each power of two of scale at which it is shown: sharp at any size, without mipmaps.
struct Sprite::Source {
  std::string name;
  std::string asset;  // empty for a sprite that was made from a texture
  // Filled by the first call of Size, or at once for a wrapped texture.
  std::optional<Vec2> size;
  // Keyed by the exponent: level -1 is the picture at half its size.
  std::map<int, SpriteAtlas::Entry> levels;
  // The wrapped texture, or else the tiling picture once it has been asked for.
  std::shared_ptr<Texture> whole;
};

Sprite::Sprite(std::shared_ptr<Texture> texture) {
  if (!texture) return;
  _source = std::make_shared<Source>(Source{.size = Vec2{texture->Width(), texture->Height()}, .whole = texture});
}

Sprite Sprite::Load(std::string_view name) {
  auto& known = PerRun<Library>().byName;
  if (auto found = known.find(name); found != known.end()) return found->second;

  const std::optional<std::string> asset = FindAsset(name);
  if (!asset)
    throw FatalError(fmt::format("The sprite \"{}\" is missing from {}", name, Assets::PathOf("sprites").string()));
  Sprite sprite;
  sprite._source = std::make_shared<Source>(Source{.name = std::string{name}, .asset = *asset});
  // Sprites compare by their Source pointer, so two loads of one name are equal because both come
  // from this entry.
  return known.emplace(name, sprite).first->second;
}

bool Sprite::Exists(std::string_view name) { return PerRun<Library>().byName.contains(name) || FindAsset(name); }

const std::string& Sprite::Name() const {
  static const std::string kNone;
  return _source ? _source->name : kNone;
}

Vec2 Sprite::Size() const {
  if (!_source) return {0, 0};
  if (!_source->size) _source->size = SpriteFile::Measure(_source->asset);
  return *_source->size;
}

Sprite::Region Sprite::GetRegion(float pixelsPerUnit) const {
  if (!_source) return {};
  // The region's default coordinates, 0 to 1, cover the whole texture.
  if (_source->asset.empty()) return {_source->whole.get()};

  const float longerSide = std::max(Size().x, Size().y);
  // For a picture 100 units long, 1.05 pixels to a unit becomes 0.95 and rounds up to level 0,
  // while 1.2 becomes 1.09 and needs level 1. A NaN is passed over by fmax and ends at the lower
  // bound.
  const float scale =
      std::fmin(std::fmax(pixelsPerUnit / kUnseenStretch, kFewestPixels / longerSide), kMostPixels / longerSide);
  int level = static_cast<int>(std::ceil(std::log2(scale)));
  // A PNG has no more detail than its own pixels, so it stops at level 0.
  if (_source->asset.ends_with(".png")) level = std::min(level, 0);

  auto found = _source->levels.find(level);
  if (found == _source->levels.end()) {
    auto picture = SpriteFile::Rasterize(_source->asset, Size(), std::ldexp(1.f, level));
    // The stored entry shares ownership of its page, which keeps the region's raw texture pointer
    // valid for as long as the Source lives.
    found = _source->levels.emplace(level, PerRun<Library>().atlas.Add(std::move(picture))).first;
  }
  return found->second.region;
}

const Texture* Sprite::TilingTexture() const {
  if (!_source) return nullptr;
  // The scale goes by the width alone: an SVG 64 units wide is drawn at 4 pixels to a unit,
  // whatever its height.
  if (!_source->whole) _source->whole = SpriteFile::Rasterize(_source->asset, Size(), kTilePixels / Size().x);
  return _source->whole.get();
}

}  // namespace Engine
