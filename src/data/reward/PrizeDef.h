#pragma once

#include <string>

#include "data/reward/PrizeData.h"

namespace App::Layer::Game::Data {

class SheetRow;
class Tables;

// A row of any of the prize sheets.
struct PrizeDef {
  bool IsDefaultPrize = false;
  ePrizeType PrizeType = ePrizeType::None;
  // The key of the character skin or weapon skin.
  std::string Key;
  int CoinCount = 0;

  static PrizeDef Read(const SheetRow& row, Tables& tables);

  bool IsSkin() const { return PrizeType == ePrizeType::Actor || PrizeType == ePrizeType::Weapon; }
  // Only skins are ever owned.
  bool IsOwned(const OwnershipTest& isHavingWeapon, const OwnershipTest& isHavingActor) const;
  PrizeData ToPrize() const;
};

struct PercentBonusDef : PrizeDef {};

}  // namespace App::Layer::Game::Data
