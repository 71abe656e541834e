/*
 * Reads the character and weapon skin sheets into two lists and answers queries by scanning them
 * from the front. Init rebuilds both lists and defines each key in the shared tables, characters
 * and weapons under kinds of their own. The queries return pointers into the lists, so a pointer
 * holds only until Init runs again or a row is added.
 */
#include "data/catalogue/AvatarListModel.h"

#include <algorithm>

#include "data/table/Tables.h"

namespace App::Layer::Game::Data {
namespace {

// Both sheets start with the key and have the shop's four columns side by side.
AvatarSetDef ReadShopColumns(const SheetRow& row, int firstColumn) {
  return {
      .avatarKey = row.Text(0),
      .isEnable = row.Flag(firstColumn),
      .isRandomUnlock = row.Flag(firstColumn + 1),
      .isSp = row.Flag(firstColumn + 2),
      .lotteryWeight = row.Int(firstColumn + 3),
  };
}

template <class Def>
const Def* Find(const std::vector<Def>& rows, std::string_view key) {
  const auto found = std::ranges::find(rows, key, &Def::avatarKey);
  return found == rows.end() ? nullptr : &*found;
}

// The flag belongs to the common base, so one member pointer serves both kinds of row. The list is
// empty when no row qualifies.
template <class Def>
std::vector<const Def*> EnabledWith(const std::vector<Def>& rows, bool AvatarSetDef::*flag) {
  std::vector<const Def*> result;
  for (const Def& row : rows) {
    if (row.isEnable && row.*flag) result.push_back(&row);
  }
  return result;
}

// Disabled rows are passed over, so a repeated key can give another row than Find does: with a
// disabled row before an enabled one, Find returns the first, while this reads isSp from the
// second. An unknown key gives false.
template <class Def>
bool IsSpecial(const std::vector<Def>& rows, std::string_view key) {
  const auto found = std::ranges::find_if(rows, [&](const Def& row) { return row.isEnable && row.avatarKey == key; });
  return found != rows.end() && found->isSp;
}

}  // namespace

void AvatarListModel::Init(Tables& tables) {
  *this = {};
  for (const SheetRow& row : tables.GetSheet(ActorDataPath, "actor_avatar_def").Rows) {
    // The model name takes column 1, so the shop's columns are 2 to 5.
    ActorAvatarDef.push_back({ReadShopColumns(row, 2), row.Text(1)});
    tables.Define(eKeyKind::Skin, row.Text(0));
  }
  for (const SheetRow& row : tables.GetSheet(WeaponDataPath, "weapon_avatar_def").Rows) {
    // Three part names come first, so the shop's columns are 4 to 7 and the weapon type follows in
    // 8.
    WeaponAvatarDef.push_back(
        {ReadShopColumns(row, 4), row.Text(1), row.Text(2), row.Text(3), ParseWeaponType(row.Text(8))});
    tables.Define(eKeyKind::WeaponSkin, row.Text(0));
  }
}

const ActorAvatarSetDef* AvatarListModel::GetAvatar(std::string_view avatarName) const {
  return Find(ActorAvatarDef, avatarName);
}

const WeaponAvatarSetDef* AvatarListModel::GetWeaponAvatar(std::string_view weaponName) const {
  return Find(WeaponAvatarDef, weaponName);
}

std::vector<const ActorAvatarSetDef*> AvatarListModel::GetRandomUnlockActor() const {
  return EnabledWith(ActorAvatarDef, &AvatarSetDef::isRandomUnlock);
}

std::vector<const WeaponAvatarSetDef*> AvatarListModel::GetRandomUnlockWeapon() const {
  return EnabledWith(WeaponAvatarDef, &AvatarSetDef::isRandomUnlock);
}

std::vector<const ActorAvatarSetDef*> AvatarListModel::GetSpActor() const {
  return EnabledWith(ActorAvatarDef, &AvatarSetDef::isSp);
}

std::vector<const WeaponAvatarSetDef*> AvatarListModel::GetSpWeapon() const {
  return EnabledWith(WeaponAvatarDef, &AvatarSetDef::isSp);
}

bool AvatarListModel::IsSpAvatar(std::string_view avatarName) const { return IsSpecial(ActorAvatarDef, avatarName); }

bool AvatarListModel::IsSpWeapon(std::string_view weaponName) const { return IsSpecial(WeaponAvatarDef, weaponName); }

}  // namespace App::Layer::Game::Data
