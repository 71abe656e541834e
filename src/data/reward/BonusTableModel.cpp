/*
 * Fills the key chests from two sheets: one coin chest for each coin row, and one chest with the
 * best prize for this player. That prize is chosen anew on each call from the ownership and skip
 * counts in UserData, so nothing about the player is kept here. Init must run first, since the
 * choice falls back on the default row that it demands.
 */
#include "data/reward/BonusTableModel.h"

#include <algorithm>
#include <limits>

#include "data/table/Tables.h"

namespace App::Layer::Game::Data {
namespace {

// Being passed over once sends a prize this many places back in the queue.
constexpr int64_t kPlacesPerSkip = 1000;

// Takes anything but Actor for a weapon skin, so callers must rule out other prizes first.
bool IsOwned(const PrizeDef& skin, const UserData& user) {
  const auto& owned = skin.PrizeType == ePrizeType::Actor ? user.HavingAvatarNames : user.HavingWeaponNames;
  return std::ranges::find(owned, skin.Key) != owned.end();
}

int SkipCount(const PrizeDef& skin, const UserData& user) {
  // The two skip lists hold different record types, so the member with the key is passed in as the
  // projection. A skin without a record counts as never skipped.
  const auto countIn = [&](const auto& skips, auto keyMember) {
    const auto found = std::ranges::find(skips, skin.Key, keyMember);
    return found == skips.end() ? 0 : found->count;
  };
  return skin.PrizeType == ePrizeType::Actor ? countIn(user.ActorBonusSkipCounts, &ActorBonusSkipCount::actorKey)
                                             : countIn(user.WeaponBonusSkipCounts, &WeaponBonusSkipCount::weaponKey);
}

}  // namespace

void BonusTableModel::Init(Tables& tables) {
  *this = {};
  const Sheet& best = tables.GetSheet(DataPath, "bonus_best_def");
  for (const SheetRow& row : best.Rows) BestPrizes.push_back(PrizeDef::Read(row, tables));
  if (std::ranges::none_of(BestPrizes, &PrizeDef::IsDefaultPrize)) {
    best.Place.Refuse("no row is marked \"-1\" as the default prize");
  }
  // Just column 1, the amount, is read from a coin row.
  for (const SheetRow& row : tables.GetSheet(DataPath, "bonus_coin_table_def").Rows) Coins.push_back(row.Int(1));
}

std::vector<BonusData> BonusTableModel::GetCurrentBonusTable(const UserData& user) const {
  std::vector<BonusData> chests = GetBonusWithoutBest();
  chests.push_back(GetBestBonusData(user));
  return chests;
}

std::vector<BonusData> BonusTableModel::GetBonusWithoutBest() const {
  std::vector<BonusData> chests;
  for (int coin : Coins) chests.push_back({{.coin = coin}});
  return chests;
}

BonusData BonusTableModel::GetBestBonusData(const UserData& user) const {
  return {GetCurrentBestPrize(user).ToPrize(), /*bestPrize=*/true};
}

const PrizeDef& BonusTableModel::GetCurrentBestPrize(const UserData& user) const {
  const PrizeDef* best = &GetDefaultBest();
  int64_t bestPlace = std::numeric_limits<int64_t>::max();
  int position = 0;
  for (const PrizeDef& prize : BestPrizes) {
    if (prize.IsDefaultPrize || !prize.IsSkin() || IsOwned(prize, user)) continue;
    // Only unowned skins take a position. If three of them were skipped 1, 0 and 0 times, their
    // places are 1000, 1 and 2, and the second wins.
    const int64_t place = position++ + kPlacesPerSkip * SkipCount(prize, user);
    // On equal places the earlier row stays.
    if (place >= bestPlace) continue;
    best = &prize;
    bestPlace = place;
  }
  return *best;
}

const PrizeDef& BonusTableModel::GetDefaultBest() const {
  // Without a default row the index equals the size, and at() throws instead of reading past the
  // end.
  return BestPrizes.at(std::ranges::find_if(BestPrizes, &PrizeDef::IsDefaultPrize) - BestPrizes.begin());
}

bool BonusTableModel::IsNotHavingBestBonus(const OwnershipTest& isHavingWeapon,
                                           const OwnershipTest& isHavingActor) const {
  // True for an empty list too. Coin prizes and the default coin row never count as owned.
  return std::ranges::none_of(BestPrizes,
                              [&](const PrizeDef& prize) { return prize.IsOwned(isHavingWeapon, isHavingActor); });
}

}  // namespace App::Layer::Game::Data
