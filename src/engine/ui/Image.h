#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A tinted sprite or render texture. Without a sprite it shows nothing, unless it is `solid`.
class Image final : public Graphic {
 public:
  enum class Fill {
    Whole,
    Horizontal,  // from the left
    Vertical,    // from the bottom
    Radial,      // clockwise from the top
  };
  // Nine-slice: the outer `border` of the sprite (a share of its size, up to 0.5) keeps the width `size` on the
  // canvas, or less where the rectangle is too small for that.
  struct Slice {
    float border = 0;
    float size = 0;
  };

  void Paint(Painter& painter, const Rect& rect) override;
  // Clips drive `fillAmount` as the image's value.
  bool Animates(Channel channel) const override;
  Vec4 ReadChannel(Channel channel) const override;
  void WriteChannel(Channel channel, Vec4 value) override;

  Sprite sprite;
  bool solid = false;  // a plain rectangle of `color`
  bool keepAspect = false;
  Slice slice;
  Fill fill = Fill::Whole;
  float fillAmount = 1;
  // A vertical gradient: these multiply `color` at the two edges.
  Color topShade;
  Color bottomShade;

  auto Authored() {
    return std::tuple_cat(Graphic::Authored(),
                          std::tie(sprite, solid, keepAspect, slice, fill, fillAmount, topShade, bottomShade));
  }
};

}  // namespace Engine
