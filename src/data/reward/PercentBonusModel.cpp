/*
 * Keeps the skins of the percent gauge in sheet order and answers which one is being filled and
 * which one is waiting to be claimed. Ownership and progress come in as callbacks on each call, so
 * the model holds only the table. The returned pointers lead into Prizes and last until the next
 * Init.
 */
#include "data/reward/PercentBonusModel.h"

#include <algorithm>

#include "data/table/Tables.h"

namespace App::Layer::Game::Data {
namespace {

// A progress of exactly 1 is full. Without a query a skin counts as not full.
bool IsFull(const PrizeDef& skin, const ProgressQuery& findWeaponProgress, const ProgressQuery& findActorProgress) {
  const ProgressQuery& findProgress = skin.PrizeType == ePrizeType::Weapon ? findWeaponProgress : findActorProgress;
  return findProgress && findProgress(skin.Key) >= 1;
}

}  // namespace

void PercentBonusModel::Init(Tables& tables) {
  Prizes.clear();
  for (const SheetRow& row : tables.GetSheet(DataPath, "percent_bonus_def").Rows) {
    PrizeDef prize = PrizeDef::Read(row, tables);
    // Other prizes are dropped here, so the rest of the class can take whatever is not a weapon
    // for a character skin.
    if (prize.IsSkin()) Prizes.push_back({std::move(prize)});
  }
}

const PercentBonusDef* PercentBonusModel::GetCurrentPercentBonus(const OwnershipTest& isHavingWeapon,
                                                                 const OwnershipTest& isHavingActor,
                                                                 const ProgressQuery& findWeaponProgress,
                                                                 const ProgressQuery& findActorProgress) const {
  // Ownership is tested first, so the progress of an owned skin is not asked for.
  const auto found = std::ranges::find_if(Prizes, [&](const PrizeDef& prize) {
    return !prize.IsOwned(isHavingWeapon, isHavingActor) && !IsFull(prize, findWeaponProgress, findActorProgress);
  });
  return found == Prizes.end() ? nullptr : &*found;
}

const PercentBonusDef* PercentBonusModel::GetLast100PercentNotHavingPercentBonus(
    const OwnershipTest& isHavingWeapon, const OwnershipTest& isHavingActor, const ProgressQuery& findWeaponProgress,
    const ProgressQuery& findActorProgress) const {
  // Searches from the back. If the first skin is owned, the second and third are full but unowned
  // and the fourth is half full, this finds the third, while GetCurrentPercentBonus finds the
  // fourth.
  const auto found = std::find_if(Prizes.rbegin(), Prizes.rend(), [&](const PrizeDef& prize) {
    return !prize.IsOwned(isHavingWeapon, isHavingActor) && IsFull(prize, findWeaponProgress, findActorProgress);
  });
  return found == Prizes.rend() ? nullptr : &*found;
}

bool PercentBonusModel::IsNotHavingPercentBonus(const OwnershipTest& isHavingWeapon,
                                                const OwnershipTest& isHavingActor) const {
  // An empty table also gives true.
  return std::ranges::none_of(Prizes,
                              [&](const PrizeDef& prize) { return prize.IsOwned(isHavingWeapon, isHavingActor); });
}

bool PercentBonusModel::Has(ePrizeType type, std::string_view key) const {
  // The type is compared as well, so a character key does not match a weapon skin of the same
  // name.
  return std::ranges::any_of(Prizes,
                             [&](const PrizeDef& prize) { return prize.PrizeType == type && prize.Key == key; });
}

}  // namespace App::Layer::Game::Data
