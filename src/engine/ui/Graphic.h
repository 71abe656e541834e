#pragma once

#include "engine/render/Tinted.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Painter;

// Something that fills its node's rectangle on a canvas. Its fields may be written at any time.
class Graphic : public Component, public Tinted {
 public:
  RectTransform& GetRect() const { return RectTransform::Of(GetNode()); }
  virtual void Paint(Painter& /*painter*/, const Rect& /*rect*/) {}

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
