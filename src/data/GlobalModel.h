// The registry of the game's data: one of each model for the whole run, and the questions that take several of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/SettingDataModel.h"
#include "data/arena/BossRangeDataModel.h"
#include "data/arena/NpcRangeDataModel.h"
#include "data/catalogue/AvatarListModel.h"
#include "data/catalogue/LevelTableModel.h"
#include "data/catalogue/MapModel.h"
#include "data/level/BonusLevelDataModel.h"
#include "data/level/MultiPlatformLevelDesignModel.h"
#include "data/reward/BonusTableModel.h"
#include "data/reward/PercentBonusModel.h"
#include "data/reward/SelectGetModel.h"
#include "data/save/UserDataModel.h"

namespace App {

namespace Data = Layer::Game::Data;

namespace GlobalModel {

// Loads every table and the save. A table that the game would crash or stick on is refused with a FatalError that names
// its file and row. `abInt` is the remote preset, which selects the level design.
void Init(bool totalPlayerLevelMode, int abInt);
void Init(bool totalPlayerLevelMode, int abInt, Data::Tables& tables);

Data::UserDataModel& UserDataModel();
const Data::AvatarListModel& AvatarListModel();
const Data::LevelTableModel& LevelTableModel();
const Data::PtpLevelTableModel& PtpLevelTableModel();
const Data::SettingDataModel& SettingDataModel();
const Data::MapModel& MapModel();
const Data::NpcRangeDataModel& NpcRangeDataModel();
const Data::BossRangeDataModel& BossRangeDataModel();
const Data::BonusTableModel& BonusTableModel();
const Data::PercentBonusModel& PercentBonusModel();
const Data::SelectGetModel& SelectGetModel();
const Data::MultiPlatformLevelDesignModel& MultiPlatformLevelDesignModel();
const Data::BonusLevelDataModel& BonusLevelDataModel();

inline Data::UserData& User() { return UserDataModel().UserData; }
inline const Data::SettingsData& Settings() { return SettingDataModel().Data; }

// Stages. An index counts from 0 and a number from 1; the total runs across cups and is the platform mode's level.
struct CupAndStage {
  int cup = 0;
  int stage = 0;

  bool operator==(const CupAndStage&) const = default;
};
int GetTotalStageIndex(int cupIndex, int stageIndex);
int GetUserTotalStageIndex();
int GetUserTotalStageNum();
int GetBossStageIndex();
CupAndStage GetUserCupIndexAndStageIndexFromTotalStageIndex(int totalStageIndex);
CupAndStage GetUserCupNumAndStageNumFromTotalStageIndex(int totalStageIndex);
CupAndStage GetCupIndexAndStageIndexFromTotalStageNum(int totalStageNum);
CupAndStage GetCupNumAndStageNumFromTotalStageNum(int totalStageNum);

// The shop's random unlocks.
int GetRandomAvatarUnlockPrice();
int GetRandomWeaponAvatarUnlockPrice();
bool IsEnoughCoinForBuyRandomAvatar();
bool IsEnoughCoinForBuyRandomWeapon();
bool IsEnoughForBuyAnyRandom();
bool IsHavingAllRandomAvatar();
bool IsHavingAllRandomWeapon();
bool IsHavingAllRandomAnyAvatar();

// The reward tables, asked about the player's own record.
std::vector<Layer::Game::BonusData> GetCurrentBonusTable();
bool IsNotHavingBestBonus();
std::vector<Data::PrizeData> GetSelectGetNotHavingPrizeList();
std::optional<std::string> FindCurrentSelectGetEventName();
// Null when no prize is left.
const Data::PercentBonusDef* GetCurrentPercentBonus();
// Does not save. Throws std::out_of_range for a row that is no skin.
void SetProgressPercentBonus(const Data::PercentBonusDef& percentBonusDef, float normalize);
float GetProgressPercentBonus(const Data::PercentBonusDef* percentBonusDef);

}  // namespace GlobalModel
}  // namespace App
