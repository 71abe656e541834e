#pragma once

#include <string>

namespace App::Layer::Game {

// What happened in the shop, told to whoever opened it: the home screen or the battle.
class ISkinWindowCallback {
 public:
  virtual ~ISkinWindowCallback() = default;

  virtual void OnCloseSkinSelect() = 0;
  virtual void OnSelectAvatar(const std::string& /*avatarName*/) {}
  virtual void OnSelectWeapon(const std::string& /*weaponName*/) {}
  virtual void OnBoughtActorAvatar(const std::string& /*avatarName*/) {}
  virtual void OnBoughtWeaponAvatar(const std::string& /*weaponName*/) {}
  virtual void FinishAddExtraCoin(bool /*success*/, int /*addCoin*/, int /*sumCoin*/) {}
};

}  // namespace App::Layer::Game
