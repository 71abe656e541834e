#pragma once

#include <string_view>
#include <vector>

#include "data/save/UserData.h"

namespace App::Layer::Game::Data {

class AvatarListModel;
class SettingDataModel;

// Owns the player's record. Callers change it in place; nothing reaches the disk until Save.
// A blank key is never owned, added or counted.
class UserDataModel {
 public:
  static constexpr std::string_view DataPath = "UserData";
  static constexpr int CurrentVersion = 4;

  Data::UserData UserData;
  // Set when the record held levels of the other battle mode, which Init turned back into coins.
  bool LevelChangedToCoinOnLoad = false;
  int TotalCoinsChangedFromLevelsOnLoad = 0;

  // Reads, migrates or creates the record. A save that cannot be used is moved aside, never written over.
  void Init(const SettingDataModel& settings, bool isTotalLevelMode);
  // Replaces the stored values that the game could not start or play with: unknown selected skins, impossible
  // positions, levels below the first and debts.
  void Repair(const SettingDataModel& settings, const AvatarListModel& catalogue);
  void Save() const;

  bool IsHavingAvatar(std::string_view avatarName) const;
  bool IsHavingWeaponAvatar(std::string_view avatarName) const;
  // False when it is owned already.
  bool AddHavingAvatar(std::string_view avatarName);
  bool AddHavingWeapon(std::string_view avatarName);

  bool AddSkipBonusActor(std::string_view avatarName);
  bool AddSkipBonusWeapon(std::string_view avatarName);

  float FindProgressPercentBonusActor(std::string_view avatarName) const;
  float FindProgressPercentBonusWeapon(std::string_view weaponName) const;
  bool SetProgressPercentBonusActor(std::string_view avatarName, float normalize);
  bool SetProgressPercentBonusWeapon(std::string_view weaponName, float normalize);

 private:
  bool Load();
  void CreateNewSaveData(const SettingDataModel& settings);
  void VersionUpData();
  void AutoSwitchUserDataLevelMode(const SettingDataModel& settings);
  bool IsLevelModeChanged() const;
  int LevelChangeToCoin(const SettingDataModel& settings) const;
  void ClearDataLevelsByLevelMode();
  // The levels of the battle mode of this run.
  std::vector<int*> LevelsInUse();

  bool _isTotalLevelMode = false;
};

}  // namespace App::Layer::Game::Data
