#pragma once

#include <string>

#include "data/StringSprites.h"
#include "foundation/scene/ObjectItem.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI::Game {

// The picture of the weapon skin in use. A name without a picture leaves it empty.
class GameWeaponIcon : public Component {
 public:
  void SetIcon(const std::string& weaponName);

  StringSprites WeaponSprites;

  auto Authored() { return std::tie(WeaponSprites); }

 private:
  ObjectItem<Image> _ojbIconImage{"Icon"};
  std::string _lastWeaponName;
};

}  // namespace App::Layer::Game::UI::Game
