/*
 * Builds lookup tables from string keys to sprites for fighters, weapons and coins. The first two
 * follow the rows of the avatar model and leave out those without a drawing; the coin table is
 * fixed and loads its sprites without that check.
 */
#include "content/widgets/IconTables.h"

#include "data/GlobalModel.h"
#include "foundation/Prelude.h"

namespace App::Content {
namespace {

void AddIfDrawn(StringSprites& table, const std::string& key, const std::string& sprite) {
  if (Sprite::Exists(sprite)) table.data.push_back({key, Sprite::Load(sprite)});
}

}  // namespace

StringSprites ActorIcons() {
  StringSprites table;
  for (const auto& row : GlobalModel::AvatarListModel().ActorAvatarDef) {
    // The sprite is found by avatar but listed under avatarKey, unlike the weapons, where
    // avatarKey serves for both.
    AddIfDrawn(table, row.avatarKey, "icons/actor/" + row.avatar);
  }
  return table;
}

StringSprites WeaponIcons() {
  StringSprites table;
  for (const auto& row : GlobalModel::AvatarListModel().WeaponAvatarDef) {
    AddIfDrawn(table, row.avatarKey, "icons/weapon/" + row.avatarKey);
  }
  return table;
}

StringSprites CoinIcons() {
  return {{{"coin_one", Sprite::Load("ui/coin")},
           {"coin_mid", Sprite::Load("prize/coin_mid")},
           {"coin_high", Sprite::Load("prize/coin_high")}}};
}

}  // namespace App::Content
