#pragma once

#include <string>
#include <vector>

namespace App::Layer::Game::Data {

// The economy. A member that the settings file leaves out keeps the value given here.
struct SettingsData {
  // One cell of the win roulette.
  struct WinAdLotteryData {
    std::string colorCode = "#FFFFFF";
    int mag = 0;
    int weight = 0;
  };

  int winCoin = 100;
  int loseCoin = 50;
  int enemyKilledCoin = 10;
  int breakVaultCoin = 20;
  int skipCoin = 100;

  int randomUnlockSkinPrice = 0;
  int randomUnlockWeaponPrice = 0;
  int randomUnlockSkinAddPrice = 0;
  int randomUnlockWeaponSkinAddPrice = 0;

  // The price of level 2, and what each further level adds to it.
  int inkLevelPrice = 0;
  int speedLevelPrice = 0;
  int powerLevelPrice = 0;
  int offlineCoinLevelPrice = 0;
  int totalLevelPrice = 0;
  int inkLevelAddPrice = 0;
  int speedLevelAddPrice = 0;
  int powerLevelAddPrice = 0;
  int offlineCoinLevelAddPrice = 0;
  int totalLevelAddPrice = 0;

  int MaxKeyCount = 3;
  int AdAddKeyCount = 3;

  int defaultCoin = 100;
  std::string defaultAvatar = "stickman_blue";
  std::string defaultWeaponAvatar = "Lightsaber_blue";
  std::vector<std::string> defaultUnlockAvatars{"stickman_blue"};
  std::vector<std::string> defaultUnlockWeaponAvatars{"Lightsaber_blue"};

  int percentUp = 10;
  int percentMax = 100;
  int percentUpByAd = 20;

  // Amounts above these show the next bigger pile of coins.
  int coinSmallIconLine = 50;
  int coinMidIconLine = 100;

  int friendNpcPrice = 1000;
  std::string friendNpcAvatar = "stickman_blue";
  std::string friendNpcWeaponAvatar = "Lightsaber_blue";
  int friendNpcPercent = 100;
  int friendNpcSpawnMinEnemyCount = 3;
  std::vector<int> friendNpcWeaponIds{1, 2, 3};

  std::vector<WinAdLotteryData> winAdLotteryDataList{{"red", 5, 10}, {"blue", 2, 30}, {"green", 3, 10}};
  int extraCoin = 100;
  int damageVaultCoin = 3;
  int breakBonusCoin = 10;

  // The total stage indices at which boosters and gimmicks first appear, with their tutorials.
  int boosterSpawnStartLevel = 4;
  int gimmickSpawnStartLevel = 8;
  // The platform camera's field of view, by remote preset.
  std::vector<float> fov{39.9f};
};

}  // namespace App::Layer::Game::Data
