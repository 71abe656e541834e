#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/ActorTypes.h"

namespace App::Layer::Game::Data {

class Tables;

// What the shop needs to know of any skin.
struct AvatarSetDef {
  std::string avatarKey;
  // Skins that only opponents wear are not enabled.
  bool isEnable = false;
  bool isRandomUnlock = false;
  bool isSp = false;
  int lotteryWeight = 0;
};

struct ActorAvatarSetDef : AvatarSetDef {
  // The name of the character model.
  std::string avatar;
};

struct WeaponAvatarSetDef : AvatarSetDef {
  // The names of the three parts.
  std::string start;
  std::string src;
  std::string end;
  eMultiWeaponType pcWeaponType = eMultiWeaponType::RightRotate;
};

// The catalogues of character skins and weapon skins. Rows live for the whole run, and lists are in file order.
class AvatarListModel {
 public:
  static constexpr std::string_view ActorDataPath = "settings/ActorAvatarList";
  static constexpr std::string_view WeaponDataPath = "settings/WeaponAvatarList";

  std::vector<ActorAvatarSetDef> ActorAvatarDef;
  std::vector<WeaponAvatarSetDef> WeaponAvatarDef;

  void Init(Tables& tables);

  // The first row of that key, enabled or not, or null.
  const ActorAvatarSetDef* GetAvatar(std::string_view avatarName) const;
  const WeaponAvatarSetDef* GetWeaponAvatar(std::string_view weaponName) const;

  // These look at enabled rows only.
  std::vector<const ActorAvatarSetDef*> GetRandomUnlockActor() const;
  std::vector<const WeaponAvatarSetDef*> GetRandomUnlockWeapon() const;
  std::vector<const ActorAvatarSetDef*> GetSpActor() const;
  std::vector<const WeaponAvatarSetDef*> GetSpWeapon() const;
  bool IsSpAvatar(std::string_view avatarName) const;
  bool IsSpWeapon(std::string_view weaponName) const;
};

}  // namespace App::Layer::Game::Data
