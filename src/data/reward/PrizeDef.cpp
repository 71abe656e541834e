/*
 * Reads a prize row, answers whether its skin is owned and converts it to PrizeData. The type from
 * column 2 steers all three steps.
 */
#include "data/reward/PrizeDef.h"

#include "data/table/Cell.h"
#include "data/table/Tables.h"

namespace App::Layer::Game::Data {
namespace {

constexpr Cell::Word<ePrizeType> kPrizeWords[] = {
    {"coin", ePrizeType::Coin}, {"actor", ePrizeType::Actor}, {"weapon", ePrizeType::Weapon}};

}  // namespace

PrizeDef PrizeDef::Read(const SheetRow& row, Tables& tables) {
  // Column 1 goes into both Key and CoinCount; PrizeType decides which of them counts.
  PrizeDef def{
      .IsDefaultPrize = row.Text(0) == "-1",
      .PrizeType = Cell::ToValue(row.Text(2), kPrizeWords, ePrizeType::None),
      .Key = row.Text(1),
      .CoinCount = row.Int(1),
  };
  if (def.IsSkin()) {
    tables.Use(def.PrizeType == ePrizeType::Actor ? eKeyKind::Skin : eKeyKind::WeaponSkin, def.Key, row.Place);
  }
  return def;
}

bool PrizeDef::IsOwned(const OwnershipTest& isHavingWeapon, const OwnershipTest& isHavingActor) const {
  const OwnershipTest& isHaving = PrizeType == ePrizeType::Weapon ? isHavingWeapon : isHavingActor;
  // The callback is tested before the call, since calling an empty std::function throws.
  return IsSkin() && isHaving && isHaving(Key);
}

PrizeData PrizeDef::ToPrize() const {
  if (PrizeType == ePrizeType::Coin) return {.coin = CoinCount};
  if (PrizeType == ePrizeType::Actor) return {.avatar_key = Key};
  if (PrizeType == ePrizeType::Weapon) return {.weapon_avatar_key = Key};
  // A prize of type None becomes an empty PrizeData.
  return {};
}

}  // namespace App::Layer::Game::Data
