/*
 * Holds the data models behind one accessor, loads them and answers questions that need several at
 * once. Init must run first: it reads the tables, checks the keys between them and only then opens
 * the save. Questions about the player pass small ownership and progress functions to the reward
 * models, so those need not know the save. Stage helpers convert between cup and stage pairs and
 * one running total.
 */
#include "data/GlobalModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "data/arena/CupData.h"
#include "data/table/Tables.h"
#include "engine/core/PerRun.h"
#include "foundation/util/Saturating.h"

namespace App::GlobalModel {
namespace {

constexpr std::string_view kWeaponShapesPath = "enemy_weapon";
// An opponent that is given no shape takes the seventeenth.
constexpr int kLeastWeaponShapes = 17;

struct Models {
  Data::UserDataModel user;
  Data::AvatarListModel avatars;
  Data::LevelTableModel arenaLevels;
  Data::PtpLevelTableModel platformLevels;
  Data::SettingDataModel settings;
  Data::MapModel maps;
  Data::NpcRangeDataModel opponents;
  Data::BossRangeDataModel bosses;
  Data::BonusTableModel chests;
  Data::PercentBonusModel percentPrizes;
  Data::SelectGetModel selectGet;
  Data::MultiPlatformLevelDesignModel levelDesign;
  Data::BonusLevelDataModel mowingLayouts;
};

// The getters below all go through here, so they share one set of models for the run.
Models& All() { return Engine::PerRun<Models>(); }

// The battle worlds read the shapes themselves; the tables only name them by number.
void DefineWeaponShapes(Data::Tables& tables) {
  tables.ReadObject(kWeaponShapesPath, [&](const nlohmann::json& root, const Data::TablePlace& file) {
    // A shape's id is its position in the list, so 17 shapes define the ids 0 to 16. Reordering
    // the list changes what the other tables point at.
    const auto count = std::ssize(root.at("data_list"));
    if (count < kLeastWeaponShapes) file.Refuse(fmt::format("there must be {} shapes or more", kLeastWeaponShapes));
    for (int id = 0; id < count; ++id) tables.Define(Data::eKeyKind::WeaponShape, id);
  });
}

// Plain functions, so that they can be handed to the models and algorithms as pointers. They look
// at the save when called, not when passed.
bool OwnsActor(std::string_view key) { return UserDataModel().IsHavingAvatar(key); }
bool OwnsWeapon(std::string_view key) { return UserDataModel().IsHavingWeaponAvatar(key); }
float ActorProgress(std::string_view key) { return UserDataModel().FindProgressPercentBonusActor(key); }
float WeaponProgress(std::string_view key) { return UserDataModel().FindProgressPercentBonusWeapon(key); }

// The skins that every player starts with do not count as bought.
template <class Def>
int CountBought(const std::vector<const Def*>& onOffer, bool (*owns)(std::string_view),
                const std::vector<std::string>& defaults) {
  // With 5 of the offered skins owned and 3 defaults, 2 count as bought. This relies on each
  // default skin being on offer and owned.
  return static_cast<int>(std::ranges::count_if(onOffer, owns, &Def::avatarKey) - std::ssize(defaults));
}

CupAndStage ToNumbers(CupAndStage indices) { return {indices.cup + 1, indices.stage + 1}; }

}  // namespace

void Init(bool totalPlayerLevelMode, int abInt) {
  Data::Tables shipped;
  Init(totalPlayerLevelMode, abInt, shipped);
}

// Takes the tables from the caller, while the shorter overload makes its own.
void Init(bool totalPlayerLevelMode, int abInt, Data::Tables& tables) {
  Models& models = All();
  // The settings and avatars loaded here are used again below to open and repair the save.
  models.settings.Init(tables);
  models.avatars.Init(tables);
  models.arenaLevels.Init(tables);
  models.platformLevels.Init(tables);
  models.maps.Init(tables);
  models.opponents.Init(tables);
  models.bosses.Init(tables);
  models.chests.Init(tables);
  models.percentPrizes.Init(tables);
  models.selectGet.Init(tables, abInt);
  models.levelDesign.Init(tables, abInt);
  models.mowingLayouts.Init(tables);
  DefineWeaponShapes(tables);
  // Keys can be checked only once every table has been read and the weapon shapes are defined, so
  // a new table belongs above this line.
  tables.CheckKeys();

  // Last, so that a start that is refused leaves the save untouched.
  models.user.Init(models.settings, totalPlayerLevelMode);
  // Repair works on a save that is already loaded and compares it with the settings and the avatar
  // list, so it follows Init.
  models.user.Repair(models.settings, models.avatars);
}

// Only the save is handed out for writing. The other models are const to callers once Init has
// filled them.
Data::UserDataModel& UserDataModel() { return All().user; }
const Data::AvatarListModel& AvatarListModel() { return All().avatars; }
const Data::LevelTableModel& LevelTableModel() { return All().arenaLevels; }
const Data::PtpLevelTableModel& PtpLevelTableModel() { return All().platformLevels; }
const Data::SettingDataModel& SettingDataModel() { return All().settings; }
const Data::MapModel& MapModel() { return All().maps; }
const Data::NpcRangeDataModel& NpcRangeDataModel() { return All().opponents; }
const Data::BossRangeDataModel& BossRangeDataModel() { return All().bosses; }
const Data::BonusTableModel& BonusTableModel() { return All().chests; }
const Data::PercentBonusModel& PercentBonusModel() { return All().percentPrizes; }
const Data::SelectGetModel& SelectGetModel() { return All().selectGet; }
const Data::MultiPlatformLevelDesignModel& MultiPlatformLevelDesignModel() { return All().levelDesign; }
const Data::BonusLevelDataModel& BonusLevelDataModel() { return All().mowingLayouts; }

int GetTotalStageIndex(int cupIndex, int stageIndex) {
  // The product is taken in 64 bits and then clamped to int, so an absurd cup index from a save
  // gives the largest int instead of overflowing. Cup 2, stage 3 gives twice AllStageLength plus
  // 3.
  return Saturate(stageIndex + int64_t{cupIndex} * Data::CupData::AllStageLength);
}

int GetUserTotalStageIndex() { return GetTotalStageIndex(User().CupIndex, User().StageIndex); }

// Stays at the largest int if the index is already there.
int GetUserTotalStageNum() { return SaturatingAdd(GetUserTotalStageIndex(), 1); }

// The weak stages take the indices from 0 to WeakStageLength - 1, so the boss has the next one.
int GetBossStageIndex() { return Data::CupData::WeakStageLength; }

// Undoes GetTotalStageIndex as long as the stage index is within its cup. The total should not be
// negative: C++ division rounds towards zero, so the stage would come out negative.
CupAndStage GetUserCupIndexAndStageIndexFromTotalStageIndex(int totalStageIndex) {
  return {totalStageIndex / Data::CupData::AllStageLength, totalStageIndex % Data::CupData::AllStageLength};
}

// Index 0 gives cup 1, stage 1.
CupAndStage GetUserCupNumAndStageNumFromTotalStageIndex(int totalStageIndex) {
  return ToNumbers(GetUserCupIndexAndStageIndexFromTotalStageIndex(totalStageIndex));
}

// Takes a number, which counts from 1, so number 1 is cup index 0 and stage index 0.
CupAndStage GetCupIndexAndStageIndexFromTotalStageNum(int totalStageNum) {
  return GetUserCupIndexAndStageIndexFromTotalStageIndex(SaturatingSubtract(totalStageNum, 1));
}

CupAndStage GetCupNumAndStageNumFromTotalStageNum(int totalStageNum) {
  return ToNumbers(GetCupIndexAndStageIndexFromTotalStageNum(totalStageNum));
}

// The price depends on how many skins have been bought so far, so it has to be asked for again
// after each purchase.
int GetRandomAvatarUnlockPrice() {
  return SettingDataModel().RandomUnlockSkinPrice(
      CountBought(AvatarListModel().GetRandomUnlockActor(), OwnsActor, Settings().defaultUnlockAvatars));
}

int GetRandomWeaponAvatarUnlockPrice() {
  return SettingDataModel().RandomUnlockWeaponSkinPrice(
      CountBought(AvatarListModel().GetRandomUnlockWeapon(), OwnsWeapon, Settings().defaultUnlockWeaponAvatars));
}

// Compares coins with the price and nothing else. Whether a skin is left to unlock is a separate
// question, answered by IsHavingAllRandomAvatar.
bool IsEnoughCoinForBuyRandomAvatar() { return User().Coin >= GetRandomAvatarUnlockPrice(); }

bool IsEnoughCoinForBuyRandomWeapon() { return User().Coin >= GetRandomWeaponAvatarUnlockPrice(); }

bool IsEnoughForBuyAnyRandom() { return IsEnoughCoinForBuyRandomAvatar() || IsEnoughCoinForBuyRandomWeapon(); }

bool IsHavingAllRandomAvatar() {
  // True as well when no skin is on offer.
  return std::ranges::all_of(AvatarListModel().GetRandomUnlockActor(), OwnsActor, &Data::AvatarSetDef::avatarKey);
}

bool IsHavingAllRandomWeapon() {
  return std::ranges::all_of(AvatarListModel().GetRandomUnlockWeapon(), OwnsWeapon, &Data::AvatarSetDef::avatarKey);
}

bool IsHavingAllRandomAnyAvatar() { return IsHavingAllRandomAvatar() && IsHavingAllRandomWeapon(); }

std::vector<Layer::Game::BonusData> GetCurrentBonusTable() { return BonusTableModel().GetCurrentBonusTable(User()); }

bool IsNotHavingBestBonus() { return BonusTableModel().IsNotHavingBestBonus(OwnsWeapon, OwnsActor); }

std::vector<Data::PrizeData> GetSelectGetNotHavingPrizeList() {
  return SelectGetModel().GetNotHavingPrizeList(OwnsWeapon, OwnsActor);
}

std::optional<std::string> FindCurrentSelectGetEventName() {
  // The event depends both on the stage reached and on how far the player has come through earlier
  // events.
  return SelectGetModel().FindCurrentSelectGetEventName(GetUserTotalStageIndex(), User().SelectGetEventProgress);
}

// The model gets ownership and progress for both kinds of skin, and the result may be passed
// straight to GetProgressPercentBonus, which accepts null.
const Data::PercentBonusDef* GetCurrentPercentBonus() {
  return PercentBonusModel().GetCurrentPercentBonus(OwnsWeapon, OwnsActor, WeaponProgress, ActorProgress);
}

void SetProgressPercentBonus(const Data::PercentBonusDef& percentBonusDef, float normalize) {
  // This check must come first, because the branch below treats whatever is not a weapon as an
  // actor.
  if (!percentBonusDef.IsSkin()) throw std::out_of_range("a prize of the percent bonus must be a skin");
  if (percentBonusDef.PrizeType == ePrizeType::Weapon) {
    UserDataModel().SetProgressPercentBonusWeapon(percentBonusDef.Key, normalize);
  } else {
    UserDataModel().SetProgressPercentBonusActor(percentBonusDef.Key, normalize);
  }
}

float GetProgressPercentBonus(const Data::PercentBonusDef* percentBonusDef) {
  // Null and prizes that are no skin read as no progress, where the setter throws.
  if (!percentBonusDef || !percentBonusDef->IsSkin()) return 0;
  const bool isWeapon = percentBonusDef->PrizeType == ePrizeType::Weapon;
  return isWeapon ? WeaponProgress(percentBonusDef->Key) : ActorProgress(percentBonusDef->Key);
}

}  // namespace App::GlobalModel
