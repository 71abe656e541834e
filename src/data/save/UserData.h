#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace App::Layer::Game::Data {

// How often a best prize of the key chests was passed over.
struct ActorBonusSkipCount {
  std::string actorKey;
  int count = 0;

  bool operator==(const ActorBonusSkipCount&) const = default;
};
struct WeaponBonusSkipCount {
  std::string weaponKey;
  int count = 0;

  bool operator==(const WeaponBonusSkipCount&) const = default;
};

// How full a prize of the percent bonus is, from 0 to 1.
struct BonusProgress {
  std::string key;
  float normalize = 0;

  bool operator==(const BonusProgress&) const = default;
};

// Everything that the game remembers between runs. The names and their order are the format of the save file, and the
// defaults are what a member missing from it reads as.
struct UserData {
  int version = 0;
  int Coin = 0;
  int CupIndex = 0;
  int StageIndex = 0;
  // The levels at which the current cup began: its opponents are measured against them.
  int CupSpeedLevel = 0;
  int CupPowerLevel = 0;
  // The arena's four levels. They stay at 0 in the platform mode, as TotalUserLevel does in the arena.
  int InkLevel = 0;
  int SpeedLevel = 0;
  int PowerLevel = 0;
  int OffLineCoinLevel = 0;
  std::string AvatarName;
  std::string WeaponAvatarName;
  std::vector<std::string> HavingAvatarNames;
  std::vector<std::string> HavingWeaponNames;
  int KeyCount = 0;
  std::vector<ActorBonusSkipCount> ActorBonusSkipCounts;
  std::vector<WeaponBonusSkipCount> WeaponBonusSkipCounts;
  int BonusPercent = 0;
  std::vector<BonusProgress> Percent_ActorBonusProgress;
  std::vector<BonusProgress> Percent_WeaponBonusProgress;
  int TotalUserLevel = 0;
  int LastSelectGetTotalIndex = -1;
  std::vector<std::string> SelectGetEventProgress;
  bool DisableSound = false;
  bool DisableVibrate = false;

  bool operator==(const UserData&) const = default;

  std::string ToJson() const;
  // Nothing unless the text is a JSON object whose known members all have the right type.
  static std::optional<UserData> FromJson(std::string_view text);
};

}  // namespace App::Layer::Game::Data
