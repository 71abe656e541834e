/*
 * Looks up a sprite only when the name changes, and remembers the name only once there is an image
 * to show it on.
 */
#include "ui/battle/controls/GameWeaponIcon.h"

#include "engine/ui/Image.h"

namespace App::Layer::Game::UI::Game {

void GameWeaponIcon::SetIcon(const std::string& weaponName) {
  Image* icon = _ojbIconImage.Get(this);
  if (!icon || weaponName == _lastWeaponName) return;
  icon->sprite = WeaponSprites.Get(weaponName);
  _lastWeaponName = weaponName;
}

}  // namespace App::Layer::Game::UI::Game
