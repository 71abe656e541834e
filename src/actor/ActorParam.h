#pragma once

#include <string>
#include <vector>

#include "data/ActorTypes.h"
#include "foundation/Prelude.h"

namespace App::Layer::Game::Actor {

// Everything that one fighter is spawned from. The factory copies what it needs and does not keep the record.
struct ActorParam {
  // Chooses the platform mode's templates.
  bool isSwing = false;
  // Which successive whole turns of the weapon are slowed, and how much for a short and a long weapon.
  int swingCycleOffset = 0;
  std::vector<bool> swingCycle{false, false, false, true, true};
  float swingMinSpeedNear = 1;
  float swingMinSpeedFar = 0.2f;
  float swingPointLimitNear = 0.2f;
  float swingPointLimitFar = 0.5f;

  // How an arena opponent moves its weapon.
  bool isSpear = false;
  bool isRotateLeft = false;
  // How a platform fighter does.
  eMultiWeaponType WeaponType = eMultiWeaponType::RightRotate;

  float downHp = 35;
  float power = 1;
  float critical_power = 8;
  float rot_speed = 1;
  float recover_speed = 1;
  float move_speed = 1.2f;
  float rush_power = 20;
  float defence = 0;

  std::string avatar_name = "pc_003_red";
  std::string weapon_avater_name_start = "sf_red_start";
  std::string weapon_avater_name_end = "sf_red_end";
  std::string weapon_avater_name_src = "sf_red_src";

  bool npc_isNotAutoChangeWeapon = false;
  bool npc_isOverrideWeaponIndex = false;
  bool npc_isFirstOnlyOverrideWeaponIndex = false;
  int npc_overrideWeaponIndex = 16;
  bool npc_isOverrideWeaponData = false;
  std::string npc_overrideWeaponData;   // a shape as JSON
  std::vector<int> npc_all_weapon_ids;  // empty: the whole table

  int inkCount = 60;
  Vec3 sizeScale{1};
  bool isPowerSlowStartMode = false;
  bool npc_isFriendly = false;
  bool npc_isBoss = false;
  int platformIndex = 0;
  int indexOnOnePlatform = 0;
  // Each hit taken makes the next push a little harder.
  bool enableAccumulationHitCountDamageOnus = false;

  ActorParam Clone() const { return *this; }
};

}  // namespace App::Layer::Game::Actor
