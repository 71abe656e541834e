/*
 * Ties the input fields and buttons of a popup to the player's record in memory. Two tables drive
 * it: kFields gives each field its path, lowest value, getter and setter, and kButtons gives each
 * button its function. Init attaches the listeners, OpenPop fills the fields from the record, and
 * a finished edit is parsed, stored if accepted and then shown again as the record has it.
 * OnSubmit saves, hides the popup and tells the host.
 */
#include "devtools/panels/Debug_UserData.h"

#include <limits>
#include <sstream>

#include "data/GlobalModel.h"
#include "devtools/OnClick.h"
#include "engine/ui/InputField.h"

namespace App::DevTools {
namespace {

using GlobalModel::Settings;
using GlobalModel::User;

// Plain function pointers keep the table constant; captureless lambdas convert to them.
struct Field {
  const char* path;
  int least;
  int (*get)();
  void (*set)(int);
};

// The member is a template argument because a lambda that captured it could not become a function
// pointer.
template <int Data::UserData::*member>
constexpr Field RecordField(const char* path, int least) {
  return {path, least, [] { return User().*member; }, [](int value) { User().*member = value; }};
}

// Levels are typed from 1 while the total stage index counts from 0, so level 1 becomes index 0.
// The table's lowest value of 1 keeps the index from going negative.
void SetLevel(int number) {
  const auto [cup, stage] = GlobalModel::GetUserCupIndexAndStageIndexFromTotalStageIndex(number - 1);
  User().CupIndex = cup;
  User().StageIndex = stage;
}

constexpr Field kFields[] = {
    RecordField<&Data::UserData::TotalUserLevel>("PlayerLevel/InputField", std::numeric_limits<int>::min()),
    {"Level/InputField", 1, GlobalModel::GetUserTotalStageNum, SetLevel},
    RecordField<&Data::UserData::Coin>("Coin/InputField", 0),
    RecordField<&Data::UserData::KeyCount>("Key/InputField", 0),
    RecordField<&Data::UserData::BonusPercent>("BonusPercent/InputField", 0),
};

// The whole text must be one int, with blanks allowed around it: " 12 " gives 12, while "", "12a",
// "1.5" and a number too large for int give nothing.
std::optional<int> ParseInt(const std::string& text) {
  std::istringstream words(text);
  int value = 0;
  if (words >> value && (words >> std::ws).eof()) return value;
  return std::nullopt;
}

void GetAllWeapons() {
  for (const auto& row : GlobalModel::AvatarListModel().WeaponAvatarDef) {
    GlobalModel::UserDataModel().AddHavingWeapon(row.avatarKey);
  }
}

void GetAllSkins() {
  for (const auto& row : GlobalModel::AvatarListModel().ActorAvatarDef) {
    GlobalModel::UserDataModel().AddHavingAvatar(row.avatarKey);
  }
}

// Resets the worn weapon along with the list, or the player could go on wearing one that is no
// longer owned.
void ClearAllWeapons() {
  User().WeaponAvatarName = Settings().defaultWeaponAvatar;
  User().HavingWeaponNames = Settings().defaultUnlockWeaponAvatars;
}

void ClearAllSkins() {
  User().AvatarName = Settings().defaultAvatar;
  User().HavingAvatarNames = Settings().defaultUnlockAvatars;
}

// Goes by the key alone, so a skin that was also obtained in another way is removed too. Prizes
// that are not skins are passed over, and a key that is not owned changes nothing in the list. If
// the removed skin is being worn, the default takes its place.
void TakeBack(const Data::PrizeDef& prize) {
  if (!prize.IsSkin()) return;
  const bool isActor = prize.PrizeType == ePrizeType::Actor;
  std::erase(isActor ? User().HavingAvatarNames : User().HavingWeaponNames, prize.Key);
  std::string& worn = isActor ? User().AvatarName : User().WeaponAvatarName;
  if (worn == prize.Key) worn = isActor ? Settings().defaultAvatar : Settings().defaultWeaponAvatar;
}

// Prizes and progress go together, so that the record does not keep progress towards skins it has
// just lost.
void ClearPercentBonus() {
  std::ranges::for_each(GlobalModel::PercentBonusModel().Prizes, TakeBack);
  User().Percent_ActorBonusProgress.clear();
  User().Percent_WeaponBonusProgress.clear();
}

void ClearBonus() {
  std::ranges::for_each(GlobalModel::BonusTableModel().BestPrizes, TakeBack);
  User().ActorBonusSkipCounts.clear();
  User().WeaponBonusSkipCounts.clear();
}

void ClearSelectGet() {
  std::ranges::for_each(GlobalModel::SelectGetModel().Prizes, TakeBack);
  User().SelectGetEventProgress.clear();
  User().LastSelectGetTotalIndex = -1;
}

constexpr std::pair<const char*, void (*)()> kButtons[] = {
    {"GetAllWeapons", GetAllWeapons},         {"GetAllSkins", GetAllSkins},
    {"ClearWeapons", ClearAllWeapons},        {"ClearSkins", ClearAllSkins},
    {"ClearPercentBonus", ClearPercentBonus}, {"ClearBonus", ClearBonus},
    {"ClearSelectGet", ClearSelectGet},
};

}  // namespace

void Debug_UserData::Init() {
  OnClick(this, "Area/OpenButton", [this] { OpenPop(); });
  OnClick(this, "PopArea/SubmitButton", [this] { OnSubmit(); });

  const Node& content = _content.Require(this);
  for (const auto& [path, handler] : kButtons) OnClick(content, path, handler);
  for (const Field& field : kFields) {
    InputField& input = ObjectItem<InputField>(field.path).Require(content);
    // The reference to `field` stays good because kFields lives as long as the program.
    input.OnEndEdit.Add([&field, &input](const std::string& text) {
      if (const auto value = ParseInt(text); value && *value >= field.least) field.set(*value);
      // Runs for refused input as well: typing -5 for coins leaves the record alone and puts the
      // old amount back.
      input.text = std::to_string(field.get());
    });
  }
}

// Refilled at each opening, since the record may have changed while the popup was closed, for
// instance through play.
void Debug_UserData::OpenPop() {
  for (const Field& field : kFields) {
    ObjectItem<InputField>(field.path).Require(_content.Require(this)).text = std::to_string(field.get());
  }
  SetActivePop(true);
}

// The save must come before the callback, because the host restarts the layer from what was saved.
void Debug_UserData::OnSubmit() {
  GlobalModel::UserDataModel().Save();
  SetActivePop(false);
  OnSubmitCallback();
}

}  // namespace App::DevTools
