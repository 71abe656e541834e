#pragma once

#include <vector>

#include "actor/weapon/PCWeapon.h"

namespace App::Layer::Game::Actor {

// A fighter's weapons: the template's own and its clones, all built in the same shape. Most weapon types show only
// the first, which also answers for the set's stats.
class PtPPCWeaponSet {
 public:
  // The clones start hidden, beside `pcWeapon`.
  PtPPCWeaponSet(PCWeapon& pcWeapon, int weaponLength);

  int WeaponLength() const { return static_cast<int>(_pcWeapons.size()); }
  const std::vector<Ref<PCWeapon>>& PCWeapons() const { return _pcWeapons; }
  // Null when out of range.
  PCWeapon* GetWeapon(int index) const;
  PCWeapon& First() const { return *_pcWeapons.front(); }

  float Power() const { return First().GetPower(); }
  float CriticalPower() const { return First().GetCriticalPower(); }
  float RotSpeed() const { return First().WeaponParam.rot_speed; }
  float Recover() const { return First().WeaponParam.recover_speed; }
  int ChangeTimer() const { return First().WeaponParam.change_timer; }
  int DoesCriticalPauseTimer() const { return First().WeaponParam.does_critical_timer; }
  float WeaponTimePower() const { return First().weapon_time_power; }
  void SetWeaponTimePower(float power);
  void ChangeChangeTimer(int changeTimer);
  // Each weapon that is built refuses and logs an error; the others change.
  bool ChangePointLength(int pointMax);

  bool IsCreatedAllWeapon() const;
  void CreateAllPcWeapons(const PCWeapon::POINT_DATA& data);
  void ClearAllPcWeapon();
  // As ClearAllPcWeapon, and destroys the weapons' pieces too.
  void ReleaseAllPieces();
  Vec3 SearchFarPositionLocalDynamic() const;

  // Hides every weapon, or brings back those that SetActiveAt has chosen.
  void SetActive(bool isActive);
  void SetActiveAt(int index, bool isActive);
  // Only the first is shown.
  void ResetAllPcWeaponActiveStatus();

  // The local pose that the resets below return to. To begin with it is that of the template's weapon.
  void SetAsDefaultTransformParams(const Node& transform);
  void ResetPcWeaponLocalTransformAt(int index);
  void ResetAllPcWeaponLocalTransform();

 private:
  struct TransformParams {
    Vec3 LocalPosition{0};
    Quat LocalRotation;
    Vec3 LocalScale{1};
  };

  std::vector<Ref<PCWeapon>> _pcWeapons;
  std::vector<bool> _pcWeaponActives;
  TransformParams _default;
};

}  // namespace App::Layer::Game::Actor
