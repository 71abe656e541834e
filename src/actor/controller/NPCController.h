#pragma once

#include <string>
#include <vector>

#include "actor/controller/BaseCharController.h"
#include "actor/weapon/WeaponShape.h"

namespace App::Layer::Game::Actor {

// An opponent, a boss or an ally. It takes its weapon from the table of shapes and may change it every few seconds.
class NPCController : public BaseCharController {
 public:
  enum class STATE { NONE, INIT, RUN };
  static constexpr int OverrideWeaponIndexDefault = 16;

  void Init(int weapon_id, const ENEMY_WEAPON& enemyWeapon);
  // The next fixed step pauses the controller; its first weapon comes once it is resumed after that.
  void StartNPC() { state = STATE::INIT; }
  void ClearData() override;

  void ChangeWeapon();
  // A new one follows in the next step that is not paused.
  void RemoveCurrentWeapon();
  int OverrideWeaponIndex() const { return overrideWeaponIndex < 0 ? OverrideWeaponIndexDefault : overrideWeaponIndex; }

  void ManagedFixedUpdate() override;

  STATE state = STATE::NONE;
  int last_weapon_index = -1;

  bool isNotAutoChangeWeapon = false;
  bool isOverrideWeaponIndex = false;
  bool isOverrideWeaponIndexFirstOnly = false;
  int overrideWeaponIndex = OverrideWeaponIndexDefault;
  bool isOverrideWeaponData = false;
  std::string overrideWeaponData;
  std::vector<int> autoChangeWeaponIds;  // empty: the whole table

  int platformIndex = 0;
  int npcIndexInOncePlatform = 0;
  bool isFriendly = false;
  bool isBoss = false;

 private:
  void UpdateInit();
  void UpdateRun();
  int ChooseWeaponIndex() const;
  void ForgetWeapon();

  ENEMY_WEAPON _enemyWeapon;
  bool _isCreatedFirstWeapon = false;
  int _changeInterval = 0;  // fixed steps
};

}  // namespace App::Layer::Game::Actor
