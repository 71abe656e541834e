#pragma once

#include "engine/render/Sprite.h"
#include "foundation/scene/ObjectItem.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game {

// One prize card.
class SelectGetUICell : public Component {
 public:
  Engine::Button& Button() const;
  Engine::CanvasGroup& CanvasGroup() const;
  void SetSprite(Sprite sprite) const;
  // On the table and ready to be picked, or not there at all.
  void SetDealt(bool dealt) const;

 private:
  ObjectItem<Image> _objIcon{"Button/IconSprite"};
  ObjectItem<Engine::Button> _objButton;
  ObjectItem<Engine::CanvasGroup> _objCanvasGroup;
};

}  // namespace App::Layer::Game
