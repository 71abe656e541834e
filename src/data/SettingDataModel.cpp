/*
 * Loads the economy settings and works out prices and coin rewards from them. Init fills Data from
 * the settings object and passes the skins and weapons it names to Tables, and the const methods
 * then read Data. Level prices rise by a fixed step through PriceOfLevel and CalcLevelUpPrice,
 * while random unlock prices go through CalcCurrentPrice, where the step itself grows. Stage
 * rewards meet in ResultCoin. Sums are made in 64 bits or in double and brought back to int at the
 * end, so they do not wrap.
 */
#include "data/SettingDataModel.h"

#include <nlohmann/json.hpp>

#include "data/table/Tables.h"
#include "foundation/util/Saturating.h"

namespace App::Layer::Game::Data {

// The macros use each member's name as its JSON key, so renaming a member also changes the key
// that is read. The roulette cell comes first because the conversion of SettingsData needs it for
// winAdLotteryDataList.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SettingsData::WinAdLotteryData, colorCode, mag, weight)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(
    SettingsData, winCoin, loseCoin, enemyKilledCoin, breakVaultCoin, skipCoin, randomUnlockSkinPrice,
    randomUnlockWeaponPrice, randomUnlockSkinAddPrice, randomUnlockWeaponSkinAddPrice, inkLevelPrice, speedLevelPrice,
    powerLevelPrice, offlineCoinLevelPrice, totalLevelPrice, inkLevelAddPrice, speedLevelAddPrice, powerLevelAddPrice,
    offlineCoinLevelAddPrice, totalLevelAddPrice, MaxKeyCount, AdAddKeyCount, defaultCoin, defaultAvatar,
    defaultWeaponAvatar, defaultUnlockAvatars, defaultUnlockWeaponAvatars, percentUp, percentMax, percentUpByAd,
    coinSmallIconLine, coinMidIconLine, friendNpcPrice, friendNpcAvatar, friendNpcWeaponAvatar, friendNpcPercent,
    friendNpcSpawnMinEnemyCount, friendNpcWeaponIds, winAdLotteryDataList, extraCoin, damageVaultCoin, breakBonusCoin,
    boosterSpawnStartLevel, gimmickSpawnStartLevel, fov)

namespace {

// Level 2 is the first that is paid for.
int PriceOfLevel(int level, int basePrice, int adderPrice) {
  // With a base of 100 and a step of 50, level 2 costs 100 and level 5 costs 100 + 3 * 50 = 250.
  return SettingDataModel::CalcLevelUpPrice(SaturatingSubtract(level, 2), basePrice, adderPrice);
}

// 1 + 2 + ... + n. A double holds every sum that fits an int exactly, and cannot overflow on the rest.
double Triangular(int n) { return n > 0 ? n * (n + 1.0) / 2 : 0; }

}  // namespace

void SettingDataModel::Init(Tables& tables) {
  tables.ReadObject(DataPath, [&](const nlohmann::json& root, const TablePlace& file) {
    // This has to come before the Use calls, which read the keys from Data.
    root.get_to(Data);
    const auto member = [&](const char* name) { return TablePlace{file.description + ", " + name}; };
    tables.Use(eKeyKind::Skin, Data.defaultAvatar, member("defaultAvatar"));
    tables.Use(eKeyKind::WeaponSkin, Data.defaultWeaponAvatar, member("defaultWeaponAvatar"));
    tables.Use(eKeyKind::Skin, Data.friendNpcAvatar, member("friendNpcAvatar"));
    tables.Use(eKeyKind::WeaponSkin, Data.friendNpcWeaponAvatar, member("friendNpcWeaponAvatar"));
    for (int id : Data.friendNpcWeaponIds) tables.Use(eKeyKind::WeaponShape, id, member("friendNpcWeaponIds"));
  });
}

int SettingDataModel::InkLevelUpPrice(int nextLevel) const {
  return PriceOfLevel(nextLevel, Data.inkLevelPrice, Data.inkLevelAddPrice);
}

int SettingDataModel::SpeedLevelUpPrice(int nextLevel) const {
  return PriceOfLevel(nextLevel, Data.speedLevelPrice, Data.speedLevelAddPrice);
}

int SettingDataModel::PowerLevelUpPrice(int nextLevel) const {
  return PriceOfLevel(nextLevel, Data.powerLevelPrice, Data.powerLevelAddPrice);
}

int SettingDataModel::OfflineLevelUpPrice(int nextLevel) const {
  return PriceOfLevel(nextLevel, Data.offlineCoinLevelPrice, Data.offlineCoinLevelAddPrice);
}

int SettingDataModel::TotalLevelUpPrice(int nextLevel) const {
  return PriceOfLevel(nextLevel, Data.totalLevelPrice, Data.totalLevelAddPrice);
}

int SettingDataModel::CalcLevelUpPrice(int index, int basePrice, int adderPrice) {
  // Widening the index first makes the product 64-bit, and the product of two ints plus a third
  // always fits there.
  return Saturate(basePrice + int64_t{index} * adderPrice);
}

int SettingDataModel::CalcPaidForLevels(int level, int basePrice, int adderPrice) {
  if (level < 2) return 0;
  // Level 4 with a base of 100 and a step of 50 gives 3 * 100 + (1 + 2) * 50 = 450, which is 100 +
  // 150 + 200, the prices of levels 2, 3 and 4.
  return SaturatingToInt((level - 1.0) * basePrice + Triangular(level - 2) * adderPrice);
}

int SettingDataModel::RandomUnlockSkinPrice(int boughtCount) const {
  return CalcCurrentPrice(boughtCount, Data.randomUnlockSkinPrice, Data.randomUnlockSkinAddPrice);
}

int SettingDataModel::RandomUnlockWeaponSkinPrice(int boughtCount) const {
  return CalcCurrentPrice(boughtCount, Data.randomUnlockWeaponPrice, Data.randomUnlockWeaponSkinAddPrice);
}

int SettingDataModel::CalcCurrentPrice(int index, int basePrice, int adderPrice) {
  // Each purchase raises the price by one step more than the last did: a base of 100 and a step of
  // 50 give 100, 150, 250 and 400 for indices 0 to 3. An index below zero costs the base price.
  return SaturatingToInt(basePrice + Triangular(index) * adderPrice);
}

int SettingDataModel::WinBaseCoin(int enemyKilledCount, int brokenVaultCount, int damageVaultCount,
                                  int brokenBonusCount) const {
  return ResultCoin(Data.winCoin, enemyKilledCount, brokenVaultCount, damageVaultCount, brokenBonusCount);
}

int SettingDataModel::LoseBaseCoin(int enemyKilledCount, int brokenVaultCount, int damageVaultCount,
                                   int brokenBonusCount) const {
  return ResultCoin(Data.loseCoin, enemyKilledCount, brokenVaultCount, damageVaultCount, brokenBonusCount);
}

int SettingDataModel::WinCoinAd(int mag, int enemyKilledCount, int brokenVaultCount, int damageVaultCount,
                                int brokenBonusCount) const {
  const int base = WinBaseCoin(enemyKilledCount, brokenVaultCount, damageVaultCount, brokenBonusCount);
  // The trip through float rounds products above 16,777,216 to what a float can hold. The largest
  // int becomes 2,147,483,648, one too many for an int, so the way back needs the saturating
  // conversion.
  return SaturatingToInt(static_cast<float>(SaturatingMultiply(mag, base)));
}

float SettingDataModel::GetFov(int abIndex) const {
  // Tries the requested preset, then the first one. An entry that is missing or not above zero is
  // passed over, and DefaultFOV is left for when both fail.
  for (int index : {abIndex, 0}) {
    if (index >= 0 && index < std::ssize(Data.fov) && Data.fov[index] > 0) return Data.fov[index];
  }
  return DefaultFOV;
}

int SettingDataModel::ResultCoin(int base, int enemyKilledCount, int brokenVaultCount, int damageVaultCount,
                                 int brokenBonusCount) const {
  // The sum is 64-bit from its first term and is clamped once, at the end. With the default
  // settings, a win with 3 kills, 1 vault broken, 2 vault hits and 1 bonus gives 100 + 30 + 20 + 6
  // + 10 = 166.
  return Saturate(int64_t{base} + SaturatingMultiply(enemyKilledCount, Data.enemyKilledCoin) +
                  SaturatingMultiply(brokenVaultCount, Data.breakVaultCoin) +
                  SaturatingMultiply(damageVaultCount, Data.damageVaultCoin) +
                  SaturatingMultiply(brokenBonusCount, Data.breakBonusCoin));
}

}  // namespace App::Layer::Game::Data
