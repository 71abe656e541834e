#pragma once

#include <optional>

#include "foundation/scene/ObjectItem.h"

namespace App::Layer::Game::UI {

// The rectangle in which a weapon is drawn, and the hint that lies on it. Its two corners are read at every use.
class DrawArea : public Component {
 public:
  enum class eTutorialDrawTextId { DrawALine, DrawAnyTime, ReDraw };

  // The rectangle's width in screen pixels.
  float GetWidtthScale() const;
  // From screen pixels to the weapon's space: x runs 0..1 from left to right, y is 0.5 in the middle and grows
  // downwards, and a unit is equally long on both. Not clamped.
  Vec3 ConvertPosition(Vec3 pos) const;
  // Without an override, the text depends on how many weapons have been drawn.
  void Tutorial(bool b, int count, std::optional<eTutorialDrawTextId> overrideTutorialDrawTextId = {});

 private:
  ObjectItem<Node> lt{"lt"};
  ObjectItem<Node> rb{"rb"};
  ObjectItem<Node> tutorial{"Tutorial"};
  ObjectItem<Node> tutorial_text1{"Tutorial/texts/draw a line"};
  ObjectItem<Node> tutorial_text2{"Tutorial/texts/draw any time"};
  ObjectItem<Node> tutorial_text3{"Tutorial/texts/redraw"};
};

}  // namespace App::Layer::Game::UI
