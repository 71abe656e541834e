/*
 * Answers the shop's questions about items by joining the catalogue tables with the save, and
 * keeps no state of its own. A tab is split into a kind and a special flag, which together pick
 * one of four catalogue lists. Each row then becomes an item whose ownership and ad offer are
 * looked up at that moment, so a list handed out earlier does not follow later changes to the
 * save.
 */
#include "ui/home/shop/ShopStock.h"

#include "data/GlobalModel.h"

namespace App::Layer::Game::UI::AvatarSelect::ShopStock {
namespace {

// A template because actor and weapon rows may differ in type; all it needs of a row is
// `avatarKey`. `kind` must match the rows, since it decides which half of the save is asked.
template <class Row>
std::vector<Item> ItemsOf(eSkinKind kind, const std::vector<const Row*>& rows) {
  std::vector<Item> items;
  items.reserve(rows.size());
  for (const Row* row : rows) {
    items.push_back({row->avatarKey, IsOwned(kind, row->avatarKey), IsOfferedForAd(kind, row->avatarKey)});
  }
  return items;
}

}  // namespace

std::vector<Item> ItemsOf(eSkinSelectMode tab) {
  const Data::AvatarListModel& catalogue = GlobalModel::AvatarListModel();
  const eSkinKind kind = KindOf(tab);
  if (kind == eSkinKind::Actor) {
    return ItemsOf(kind, IsSpecial(tab) ? catalogue.GetSpActor() : catalogue.GetRandomUnlockActor());
  }
  return ItemsOf(kind, IsSpecial(tab) ? catalogue.GetSpWeapon() : catalogue.GetRandomUnlockWeapon());
}

const std::string& EquippedKey(eSkinKind kind) {
  return kind == eSkinKind::Actor ? GlobalModel::User().AvatarName : GlobalModel::User().WeaponAvatarName;
}

bool IsOwned(eSkinKind kind, const std::string& key) {
  const Data::UserDataModel& save = GlobalModel::UserDataModel();
  return kind == eSkinKind::Actor ? save.IsHavingAvatar(key) : save.IsHavingWeaponAvatar(key);
}

bool IsOfferedForAd(eSkinKind kind, const std::string& key) {
  // An owned prize is not offered again, however full its gauge is.
  if (IsOwned(kind, key)) return false;
  const Data::UserDataModel& save = GlobalModel::UserDataModel();
  const Data::PercentBonusModel& prizes = GlobalModel::PercentBonusModel();
  // Progress of 1 or more counts as a full gauge, so 0.99 gives no offer. Progress is looked up
  // only for keys that are prizes.
  return kind == eSkinKind::Actor ? prizes.IsPercentBonusAvatar(key) && save.FindProgressPercentBonusActor(key) >= 1
                                  : prizes.IsPercentBonusWeapon(key) && save.FindProgressPercentBonusWeapon(key) >= 1;
}

int RandomUnlockPrice(eSkinKind kind) {
  return kind == eSkinKind::Actor ? GlobalModel::GetRandomAvatarUnlockPrice()
                                  : GlobalModel::GetRandomWeaponAvatarUnlockPrice();
}

bool HasRandomItemsLeft(eSkinKind kind) {
  return !(kind == eSkinKind::Actor ? GlobalModel::IsHavingAllRandomAvatar() : GlobalModel::IsHavingAllRandomWeapon());
}

bool CanUnlockRandom(eSkinKind kind) {
  const bool hasEnoughCoins = kind == eSkinKind::Actor ? GlobalModel::IsEnoughCoinForBuyRandomAvatar()
                                                       : GlobalModel::IsEnoughCoinForBuyRandomWeapon();
  // Coins alone are not enough: with every random item owned this is false at any balance.
  return hasEnoughCoins && HasRandomItemsLeft(kind);
}

}  // namespace App::Layer::Game::UI::AvatarSelect::ShopStock
