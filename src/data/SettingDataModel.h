/*
 * Holds the economy settings and answers questions about prices, rewards and the camera's field of
 * view. Init loads Data once the tables can be read; before that, the answers come from the
 * defaults in SettingsData. The static Calc methods take their numbers as arguments and need no
 * loaded settings.
 */
#pragma once

#include <string_view>

#include "data/SettingsData.h"

namespace App::Layer::Game::Data {

class Tables;

// The economy settings and the prices and rewards that follow from them. Every result saturates.
class SettingDataModel {
 public:
  static constexpr std::string_view DataPath = "settings/Setting";
  static constexpr float DefaultFOV = 39.9f;

  // The methods read this afresh on each call and cache nothing, so a change shows in the next
  // answer.
  SettingsData Data;

  void Init(Tables& tables);

  // The price of going up to `nextLevel`.
  int InkLevelUpPrice(int nextLevel) const;
  int SpeedLevelUpPrice(int nextLevel) const;
  int PowerLevelUpPrice(int nextLevel) const;
  int OfflineLevelUpPrice(int nextLevel) const;
  int TotalLevelUpPrice(int nextLevel) const;
  // `index` counts the steps above the base price, so 0 gives `basePrice` itself.
  static int CalcLevelUpPrice(int index, int basePrice, int adderPrice);
  // All that was paid to go from level 1 to `level`.
  static int CalcPaidForLevels(int level, int basePrice, int adderPrice);

  // `boughtCount` is the number bought so far: 0 gives the first price.
  int RandomUnlockSkinPrice(int boughtCount) const;
  int RandomUnlockWeaponSkinPrice(int boughtCount) const;
  static int CalcCurrentPrice(int index, int basePrice, int adderPrice);

  int WinBaseCoin(int enemyKilledCount, int brokenVaultCount, int damageVaultCount, int brokenBonusCount) const;
  int LoseBaseCoin(int enemyKilledCount, int brokenVaultCount, int damageVaultCount, int brokenBonusCount) const;
  int WinCoinAd(int mag, int enemyKilledCount, int brokenVaultCount, int damageVaultCount, int brokenBonusCount) const;

  int EnemyKilledOnceCoin() const { return Data.enemyKilledCoin; }
  int BreakVaultOnceCoin() const { return Data.breakVaultCoin; }
  int DamageVaultOnceCoin() const { return Data.damageVaultCoin; }
  int BreakBonusOnceCoin() const { return Data.breakBonusCoin; }
  int WinCoinRaw() const { return Data.winCoin; }
  int LoseCoinRaw() const { return Data.loseCoin; }

  float GetFov(int abIndex) const;

 private:
  int ResultCoin(int base, int enemyKilledCount, int brokenVaultCount, int damageVaultCount,
                 int brokenBonusCount) const;
};

}  // namespace App::Layer::Game::Data
