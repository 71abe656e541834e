#pragma once

#include <string_view>
#include <vector>

#include "data/reward/PrizeDef.h"

namespace App::Layer::Game::Data {

// The skins that the percent gauge fills towards, one after the other.
class PercentBonusModel {
 public:
  static constexpr std::string_view DataPath = "settings/PercentBonus";

  std::vector<PercentBonusDef> Prizes;

  void Init(Tables& tables);

  // The first unowned skin whose gauge is not full, or null.
  const PercentBonusDef* GetCurrentPercentBonus(const OwnershipTest& isHavingWeapon, const OwnershipTest& isHavingActor,
                                                const ProgressQuery& findWeaponProgress,
                                                const ProgressQuery& findActorProgress) const;
  // The last skin that was filled but not claimed, or null.
  const PercentBonusDef* GetLast100PercentNotHavingPercentBonus(const OwnershipTest& isHavingWeapon,
                                                                const OwnershipTest& isHavingActor,
                                                                const ProgressQuery& findWeaponProgress,
                                                                const ProgressQuery& findActorProgress) const;
  bool IsNotHavingPercentBonus(const OwnershipTest& isHavingWeapon, const OwnershipTest& isHavingActor) const;
  bool IsPercentBonusAvatar(std::string_view avatarId) const { return Has(ePrizeType::Actor, avatarId); }
  bool IsPercentBonusWeapon(std::string_view weaponId) const { return Has(ePrizeType::Weapon, weaponId); }

 private:
  bool Has(ePrizeType type, std::string_view key) const;
};

}  // namespace App::Layer::Game::Data
