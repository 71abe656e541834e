#pragma once

#include <string_view>
#include <vector>

#include "data/reward/PrizeDef.h"
#include "data/save/UserData.h"

namespace App::Layer::Game::Data {

// The key chests: every one holds coins but one, which holds the best prize.
class BonusTableModel {
 public:
  static constexpr std::string_view DataPath = "settings/BonusTable";

  std::vector<PrizeDef> BestPrizes;
  std::vector<int> Coins;

  void Init(Tables& tables);

  // The coin chests in file order, then the best prize.
  std::vector<BonusData> GetCurrentBonusTable(const UserData& user) const;
  std::vector<BonusData> GetBonusWithoutBest() const;
  BonusData GetBestBonusData(const UserData& user) const;
  // The first unowned skin among those passed over least often, or the default prize once all are owned.
  const PrizeDef& GetCurrentBestPrize(const UserData& user) const;
  // Loading refuses a table without one.
  const PrizeDef& GetDefaultBest() const;
  bool IsNotHavingBestBonus(const OwnershipTest& isHavingWeapon, const OwnershipTest& isHavingActor) const;
};

}  // namespace App::Layer::Game::Data
