/*
 * Paints a sprite or plain rectangle as textured fans of corners. Paint gathers the rectangle, the
 * sprite region and the shades of the gradient into a Mapping, then passes it to PaintSector for
 * radial fills and to PaintGrid for the rest. Both get their corners from Mapping::At, which keeps
 * texture and gradient aligned however the picture is cut.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/detail/Painter.h"

namespace Engine {
namespace {

// A place along one axis of the picture: shares of the rectangle and of the sprite, both from the bottom-left.
struct Stop {
  float rect = 0;
  float sprite = 0;
};

// Turns shares of the rectangle and of the sprite into corners to paint.
struct Mapping {
  Rect rect;
  Sprite::Region region;
  Color bottom;
  Color top;

  Painter::Corner At(Stop x, Stop y) const {
    // Shares count upwards from the bottom while the texture coordinates are mixed from the top,
    // hence the flipped y.
    const Vec2 uv = glm::mix(region.uvTopLeft, region.uvBottomRight, Vec2{x.sprite, 1 - y.sprite});
    return {rect.Min() + rect.Size() * Vec2{x.rect, y.rect}, uv, Mix(bottom, top, y.rect)};
  }
};

// The edges of the up to three bands of one axis, cut off at the share `shown`.
class Stops {
 public:
  // With a border of 0.2 of the rectangle and 0.25 of the sprite, cut at 0.5, the stops are (0,
  // 0), (0.2, 0.25) and (0.5, 0.5): the middle band is cut halfway and the far border is dropped.
  Stops(float rectBorder, float spriteBorder, float shown) {
    if (spriteBorder > 0) {
      Reach({rectBorder, spriteBorder}, shown);
      Reach({1 - rectBorder, 1 - spriteBorder}, shown);
    }
    Reach({1, 1}, shown);
  }

  size_t Bands() const { return _count - 1; }
  Stop operator[](size_t index) const { return _stops[index]; }

 private:
  void Reach(Stop stop, float shown) {
    const Stop last = _stops[_count - 1];
    if (last.rect >= shown) return;
    if (stop.rect > shown) stop = {shown, Lerp(last.sprite, stop.sprite, InverseLerp(last.rect, stop.rect, shown))};
    _stops[_count++] = stop;
  }

  std::array<Stop, 4> _stops;
  // Starts at one because the first stop is the zero edge; three calls to Reach then fill the
  // array at most.
  size_t _count = 1;
};

void PaintGrid(Painter& painter, const Mapping& map, Image::Slice slice, Vec2 shown) {
  const Vec2 size = map.rect.Size();
  // Half of each side caps the border so that opposite ones cannot overlap. A size of 20 in a 100
  // x 30 rectangle becomes 15, or shares of 0.15 and 0.5, and the middle row is left with no
  // height and skipped below.
  const Vec2 border = std::min({slice.size, size.x / 2, size.y / 2}) / size;
  const Stops xs(border.x, slice.border, shown.x);
  const Stops ys(border.y, slice.border, shown.y);
  for (size_t row = 0; row < ys.Bands(); ++row) {
    for (size_t column = 0; column < xs.Bands(); ++column) {
      const Stop left = xs[column], right = xs[column + 1], low = ys[row], high = ys[row + 1];
      if (left.rect >= right.rect || low.rect >= high.rect) continue;
      painter.Fan(map.region.texture,
                  std::array{map.At(left, low), map.At(left, high), map.At(right, high), map.At(right, low)});
    }
  }
}

void PaintSector(Painter& painter, const Mapping& map, float turns) {
  const auto onEdge = [&](float turn) {
    const Vec2 direction{std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
    // Dividing by the larger component pushes the point from the circle out to the edge of the
    // square: an eighth of a turn lands on (1, 1), the top-right corner.
    const Vec2 share = 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    return map.At({share.x, share.x}, {share.y, share.y});
  };
  std::vector corners{map.At({0.5f, 0.5f}, {0.5f, 0.5f}), onEdge(0)};
  // The rectangle's corners lie at these turns. Without them the fan would cut straight across
  // each corner it passes.
  for (float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
    if (corner < turns) corners.push_back(onEdge(corner));
  }
  corners.push_back(onEdge(turns));
  painter.Fan(map.region.texture, corners);
}

Rect FitInside(const Rect& rect, Vec2 shape) {
  const Vec2 size = shape * std::min(rect.width / shape.x, rect.height / shape.y);
  const Vec2 min = rect.Center() - size / 2.f;
  return {min.x, min.y, size.x, size.y};
}

// Pixels fine enough for the size on screen. Of a sliced picture only the corners need to be.
Sprite::Region RegionFor(const Sprite& sprite, Image::Slice slice, Vec2 size, const Painter& painter) {
  if (!sprite) return {};
  // The size the whole sprite would have if drawn at the scale of its corners: a border of 0.25
  // drawn 20 wide asks for 80.
  if (slice.border > 0) size = Vec2{std::min({slice.size, size.x / 2, size.y / 2}) / slice.border};
  const Vec2 stretch = size / sprite.Size();
  return sprite.GetRegion(std::max(stretch.x, stretch.y) * painter.PixelsPerUnit());
}

}  // namespace

void Image::Paint(Painter& painter, const Rect& rect) {
  const float amount = fill == Fill::Whole ? 1 : Clamp01(fillAmount);
  // The painting helpers divide by the rectangle's size, so an empty one must stop here.
  if ((!sprite && !solid) || amount == 0 || rect.width <= 0 || rect.height <= 0) return;

  const Color tint = color * stateTint;
  const Rect shown = keepAspect && sprite ? FitInside(rect, sprite.Size()) : rect;
  const Mapping map{shown, RegionFor(sprite, slice, shown.Size(), painter), tint * bottomShade, tint * topShade};
  if (fill == Fill::Radial) return PaintSector(painter, map, amount);
  PaintGrid(painter, map, slice, fill == Fill::Vertical ? Vec2{1, amount} : Vec2{amount, 1});
}

bool Image::Animates(Channel channel) const {
  // A whole image ignores its fill amount, so there is no value to animate.
  return channel == Channel::Value ? fill != Fill::Whole : Graphic::Animates(channel);
}

Vec4 Image::ReadChannel(Channel channel) const {
  return channel == Channel::Value ? Vec4{fillAmount} : Graphic::ReadChannel(channel);
}

void Image::WriteChannel(Channel channel, Vec4 value) {
  if (channel != Channel::Value) return Graphic::WriteChannel(channel, value);
  fillAmount = value.x;
}

}  // namespace Engine
