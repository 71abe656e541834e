#include "ui/home/shop/ShopStock.h"

#include "data/GlobalModel.h"

namespace App::Layer::Game::UI::AvatarSelect::ShopStock {
namespace {

Item ItemOf(const Data::ActorAvatarSetDef& row) {
  const std::string& key = row.avatarKey;
  const Data::UserDataModel& user = GlobalModel::UserDataModel();
  const bool isOwned = user.IsHavingAvatar(key);
  const bool isPrize = GlobalModel::PercentBonusModel().IsPercentBonusAvatar(key);
  return {key, isOwned, !isOwned && isPrize && user.FindProgressPercentBonusActor(key) >= 1};
}

Item ItemOf(const Data::WeaponAvatarSetDef& row) {
  const std::string& key = row.avatarKey;
  const Data::UserDataModel& user = GlobalModel::UserDataModel();
  const bool isOwned = user.IsHavingWeaponAvatar(key);
  const bool isPrize = GlobalModel::PercentBonusModel().IsPercentBonusWeapon(key);
  return {key, isOwned, !isOwned && isPrize && user.FindProgressPercentBonusWeapon(key) >= 1};
}

template <class Row>
std::vector<Item> ItemsOf(const std::vector<const Row*>& rows) {
  std::vector<Item> items;
  items.reserve(rows.size());
  for (const Row* row : rows) items.push_back(ItemOf(*row));
  return items;
}

}  // namespace

std::vector<Item> ItemsOf(eSkinSelectMode tab) {
  const Data::AvatarListModel& catalogue = GlobalModel::AvatarListModel();
  if (KindOf(tab) == eSkinKind::Actor) {
    return ItemsOf(IsSpecial(tab) ? catalogue.GetSpActor() : catalogue.GetRandomUnlockActor());
  }
  return ItemsOf(IsSpecial(tab) ? catalogue.GetSpWeapon() : catalogue.GetRandomUnlockWeapon());
}

const std::string& EquippedKey(eSkinKind kind) {
  return kind == eSkinKind::Actor ? GlobalModel::User().AvatarName : GlobalModel::User().WeaponAvatarName;
}

bool HasRandomItemsLeft(eSkinKind kind) {
  return !(kind == eSkinKind::Actor ? GlobalModel::IsHavingAllRandomAvatar() : GlobalModel::IsHavingAllRandomWeapon());
}

bool CanUnlockRandom(eSkinKind kind) {
  const bool hasEnoughCoins = kind == eSkinKind::Actor ? GlobalModel::IsEnoughCoinForBuyRandomAvatar()
                                                       : GlobalModel::IsEnoughCoinForBuyRandomWeapon();
  return hasEnoughCoins && HasRandomItemsLeft(kind);
}

}  // namespace App::Layer::Game::UI::AvatarSelect::ShopStock
