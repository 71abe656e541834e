/*
 * Loads, migrates, repairs and changes the player's record. Init has to come first: it stores the
 * battle mode, which decides which levels count, then loads or creates the record, brings an older
 * version up to date and pays back levels bought in the other mode. Repair comes after it, because
 * it needs that mode and a filled record; it changes memory alone and leaves saving to the caller.
 * The methods for skins, skips and progress each hand one list of the record to a shared helper.
 */
#include "data/save/UserDataModel.h"

#include <algorithm>

#include "data/SettingDataModel.h"
#include "data/arena/CupData.h"
#include "data/catalogue/AvatarListModel.h"
#include "foundation/Prelude.h"
#include "foundation/save/LocalSaveData.h"
#include "foundation/util/Saturating.h"
#include "foundation/util/Text.h"

namespace App::Layer::Game::Data {
namespace {

// Beyond anyone's reach by playing. Choosing a cup's map walks through every cup before it, so a stored index without a
// limit could hold up the start for hours.
constexpr int kMaxCupIndex = 100'000;

// The blank test makes sure that a blank entry in a stored list does not count as owned.
bool Owns(const std::vector<std::string>& owned, std::string_view key) {
  return !IsBlank(key) && std::ranges::find(owned, key) != owned.end();
}

bool Acquire(std::vector<std::string>& owned, std::string_view key) {
  if (IsBlank(key) || Owns(owned, key)) return false;
  owned.emplace_back(key);
  return true;
}

// Returns a reference into the list, good only until another entry is added. A new entry is filled
// by position, so the key has to be the first member of Entry; the others keep their defaults.
template <class Entry>
Entry& FindOrAdd(std::vector<Entry>& entries, std::string Entry::*keyMember, std::string_view key) {
  const auto found = std::ranges::find(entries, key, keyMember);
  return found != entries.end() ? *found : entries.emplace_back(Entry{std::string(key)});
}

template <class SkipCount>
bool CountSkip(std::vector<SkipCount>& skips, std::string SkipCount::*keyMember, std::string_view key) {
  if (IsBlank(key)) return false;
  int& count = FindOrAdd(skips, keyMember, key).count;
  count = SaturatingAdd(count, 1);
  return true;
}

// A prize without an entry has made no progress yet and reads as 0.
float FindBonusProgress(const std::vector<BonusProgress>& progressList, std::string_view key) {
  const auto found = std::ranges::find(progressList, key, &BonusProgress::key);
  return IsBlank(key) || found == progressList.end() ? 0 : found->normalize;
}

// Stores the value as given, replacing the former one; keeping it between 0 and 1 is up to the
// caller.
bool UpdateBonusProgressList(std::vector<BonusProgress>& progressList, std::string_view key, float normalize) {
  if (IsBlank(key)) return false;
  FindOrAdd(progressList, &BonusProgress::key, key).normalize = normalize;
  return true;
}

}  // namespace

void UserDataModel::Init(const SettingDataModel& settings, bool isTotalLevelMode) {
  // The mode is set first because creating a record and switching the levels both read it.
  _isTotalLevelMode = isTotalLevelMode;
  if (Load()) {
    VersionUpData();
  } else {
    CreateNewSaveData(settings);
  }
  // Runs after the migration, which zeroes a TotalUserLevel from before version 2; in the other
  // order that value could be paid out as coins. A new record passes through unchanged, since its
  // levels of the other mode are 0.
  AutoSwitchUserDataLevelMode(settings);
}

void UserDataModel::Repair(const SettingDataModel& settings, const AvatarListModel& catalogue) {
  // A copy to compare with at the end, so that the warning appears only if something changed. The
  // member UserData hides the type of the same name, hence the qualified Data::UserData.
  const Data::UserData stored = UserData;
  if (!catalogue.GetAvatar(UserData.AvatarName)) UserData.AvatarName = settings.Data.defaultAvatar;
  if (!catalogue.GetWeaponAvatar(UserData.WeaponAvatarName)) {
    UserData.WeaponAvatarName = settings.Data.defaultWeaponAvatar;
  }

  // Taking the minimum first lets a negative upper bound still end in 0, where std::clamp would be
  // undefined. With a bound of 5, 7 becomes 5 and -2 becomes 0.
  const auto limit = [](int& value, int most) { value = std::max(0, std::min(value, most)); };
  limit(UserData.CupIndex, kMaxCupIndex);
  limit(UserData.StageIndex, CupData::WeakStageLength);
  limit(UserData.KeyCount, settings.Data.MaxKeyCount);
  limit(UserData.BonusPercent, settings.Data.percentMax);
  // Below the first level the next one would have a price below nothing, and buying it would pay out.
  for (int* level : LevelsInUse()) *level = std::max(*level, 1);
  UserData.Coin = std::max(UserData.Coin, 0);
  if (UserData != stored) Log::Warning("The save held values that the game cannot use; they have been replaced.");
}

void UserDataModel::Save() const { LocalSaveData::WriteData(DataPath, UserData.ToJson()); }

bool UserDataModel::IsHavingAvatar(std::string_view avatarName) const {
  return Owns(UserData.HavingAvatarNames, avatarName);
}

bool UserDataModel::IsHavingWeaponAvatar(std::string_view avatarName) const {
  return Owns(UserData.HavingWeaponNames, avatarName);
}

bool UserDataModel::AddHavingAvatar(std::string_view avatarName) {
  return Acquire(UserData.HavingAvatarNames, avatarName);
}

bool UserDataModel::AddHavingWeapon(std::string_view avatarName) {
  return Acquire(UserData.HavingWeaponNames, avatarName);
}

bool UserDataModel::AddSkipBonusActor(std::string_view avatarName) {
  return CountSkip(UserData.ActorBonusSkipCounts, &ActorBonusSkipCount::actorKey, avatarName);
}

bool UserDataModel::AddSkipBonusWeapon(std::string_view avatarName) {
  return CountSkip(UserData.WeaponBonusSkipCounts, &WeaponBonusSkipCount::weaponKey, avatarName);
}

float UserDataModel::FindProgressPercentBonusActor(std::string_view avatarName) const {
  return FindBonusProgress(UserData.Percent_ActorBonusProgress, avatarName);
}

float UserDataModel::FindProgressPercentBonusWeapon(std::string_view weaponName) const {
  return FindBonusProgress(UserData.Percent_WeaponBonusProgress, weaponName);
}

bool UserDataModel::SetProgressPercentBonusActor(std::string_view avatarName, float normalize) {
  return UpdateBonusProgressList(UserData.Percent_ActorBonusProgress, avatarName, normalize);
}

bool UserDataModel::SetProgressPercentBonusWeapon(std::string_view weaponName, float normalize) {
  return UpdateBonusProgressList(UserData.Percent_WeaponBonusProgress, weaponName, normalize);
}

bool UserDataModel::Load() {
  using LocalSaveData::ReadResult;
  std::string text;
  const ReadResult result = LocalSaveData::ReadData(DataPath, text);
  // A missing file and a blank one both count as no save yet, with nothing worth moving aside.
  if (result == ReadResult::Missing || (result == ReadResult::Read && IsBlank(text))) return false;

  std::optional<Data::UserData> record;
  // A failed read leaves the record empty and is then treated like text that does not parse: the
  // file is moved aside before Init creates a new record under the same path.
  if (result == ReadResult::Read) record = Data::UserData::FromJson(text);
  if (!record) {
    // If the move fails, the storage refuses this run's saves, and the game is played from memory.
    LocalSaveData::MoveDataAside(DataPath);
    return false;
  }
  UserData = std::move(*record);
  return true;
}

void UserDataModel::CreateNewSaveData(const SettingDataModel& settings) {
  // Members not named here take the defaults of the struct, such as -1 for
  // LastSelectGetTotalIndex.
  UserData = {
      .version = CurrentVersion,
      .Coin = settings.Data.defaultCoin,
      .AvatarName = settings.Data.defaultAvatar,
      .WeaponAvatarName = settings.Data.defaultWeaponAvatar,
      .HavingAvatarNames = settings.Data.defaultUnlockAvatars,
      .HavingWeaponNames = settings.Data.defaultUnlockWeaponAvatars,
  };
  // Lifts the levels in use from 0 to 1 before the first save.
  ClearDataLevelsByLevelMode();
  Save();
}

// Each step resets the members that its version introduced.
void UserDataModel::VersionUpData() {
  // A record with a higher version than this one is left as it is, number included.
  if (UserData.version >= CurrentVersion) return;
  if (UserData.version < 1) {
    UserData.Percent_ActorBonusProgress.clear();
    UserData.Percent_WeaponBonusProgress.clear();
  }
  // The steps add up: a record of version 1 skips the block above and goes through all that
  // follows.
  if (UserData.version < 2) UserData.TotalUserLevel = 0;
  if (UserData.version < 3) {
    UserData.LastSelectGetTotalIndex = -1;
    UserData.SelectGetEventProgress.clear();
  }
  // Needs no test of its own, since whatever gets this far is older than CurrentVersion.
  UserData.DisableSound = false;
  UserData.DisableVibrate = false;
  UserData.version = CurrentVersion;
  Save();
}

void UserDataModel::AutoSwitchUserDataLevelMode(const SettingDataModel& settings) {
  // Both results are taken before the levels are cleared below, because they are computed from
  // those levels.
  LevelChangedToCoinOnLoad = IsLevelModeChanged();
  TotalCoinsChangedFromLevelsOnLoad = LevelChangedToCoinOnLoad ? LevelChangeToCoin(settings) : 0;
  if (!LevelChangedToCoinOnLoad) return;

  UserData.Coin = SaturatingAdd(UserData.Coin, TotalCoinsChangedFromLevelsOnLoad);
  // Zeroes the levels just paid back, so that the next start does not pay for them again.
  ClearDataLevelsByLevelMode();
  Save();
}

// One level above 0 is proof enough, as ClearDataLevelsByLevelMode leaves the levels of the mode
// not in use at 0.
bool UserDataModel::IsLevelModeChanged() const {
  if (!_isTotalLevelMode) return UserData.TotalUserLevel > 0;
  return std::max({UserData.PowerLevel, UserData.SpeedLevel, UserData.InkLevel, UserData.OffLineCoinLevel}) > 0;
}

int UserDataModel::LevelChangeToCoin(const SettingDataModel& settings) const {
  const SettingsData& prices = settings.Data;
  constexpr auto paid = SettingDataModel::CalcPaidForLevels;
  if (!_isTotalLevelMode) return paid(UserData.TotalUserLevel, prices.totalLevelPrice, prices.totalLevelAddPrice);
  // Widening the first term makes the whole sum 64 bits wide. Two payments of 2,000,000,000 would
  // already exceed an int.
  return Saturate(int64_t{paid(UserData.PowerLevel, prices.powerLevelPrice, prices.powerLevelAddPrice)} +
                  paid(UserData.SpeedLevel, prices.speedLevelPrice, prices.speedLevelAddPrice) +
                  paid(UserData.InkLevel, prices.inkLevelPrice, prices.inkLevelAddPrice) +
                  paid(UserData.OffLineCoinLevel, prices.offlineCoinLevelPrice, prices.offlineCoinLevelAddPrice));
}

// The pointers lead into the UserData member, so writing through them changes the record itself.
std::vector<int*> UserDataModel::LevelsInUse() {
  if (_isTotalLevelMode) return {&UserData.TotalUserLevel};
  return {&UserData.InkLevel, &UserData.SpeedLevel, &UserData.PowerLevel, &UserData.OffLineCoinLevel};
}

// Zeroes the levels of the mode not in use and raises the others to at least 1. In the total level
// mode an InkLevel of 5 becomes 0 and a TotalUserLevel of 0 becomes 1. The cup levels restart at 1
// in either mode.
void UserDataModel::ClearDataLevelsByLevelMode() {
  for (int* level : {&UserData.InkLevel, &UserData.SpeedLevel, &UserData.PowerLevel, &UserData.OffLineCoinLevel}) {
    *level = _isTotalLevelMode ? 0 : std::max(*level, 1);
  }
  UserData.TotalUserLevel = _isTotalLevelMode ? std::max(UserData.TotalUserLevel, 1) : 0;
  UserData.CupSpeedLevel = 1;
  UserData.CupPowerLevel = 1;
}

}  // namespace App::Layer::Game::Data
