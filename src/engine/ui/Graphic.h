#pragma once

#include "engine/anim/Clip.h"
#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Painter;

// Something that fills its node's rectangle on a canvas. Its fields may be written at any time.
class Graphic : public Component, public Animatable {
 public:
  RectTransform& GetRect() const { return RectTransform::Of(GetNode()); }
  virtual void Paint(Painter& /*painter*/, const Rect& /*rect*/) {}

  bool Animates(Channel channel) const override { return channel == Channel::Alpha || channel == Channel::Color; }
  Vec4 ReadChannel(Channel channel) const override;
  void WriteChannel(Channel channel, Vec4 value) override;

  Color color;
  // Multiplies `color`. It belongs to the button that tints this graphic.
  Color stateTint;
  // Whether touches stop at its rectangle. They are then offered to its node and that node's parents.
  bool takesHits = false;

  auto Authored() { return std::tie(color, takesHits); }
};

// Draws nothing and takes hits.
class HitArea : public Graphic {
 public:
  HitArea() { takesHits = true; }
};

}  // namespace Engine
