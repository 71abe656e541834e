#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "foundation/scene/ObjectItem.h"

namespace Engine {
class SpriteRenderer;
class Text;
}  // namespace Engine

namespace App::Layer::Game {

// A prize on show in the scene: its picture and, for coins, how many.
class PrizeSign {
 public:
  PrizeSign(std::string iconPath, std::string countPath) : _icon(std::move(iconPath)), _count(std::move(countPath)) {}

  // Without coins the count is hidden.
  void Show(LookupRoot root, Sprite picture, int coins) const;

 private:
  ObjectItem<SpriteRenderer> _icon;
  ObjectItem<Text> _count;
};

}  // namespace App::Layer::Game
