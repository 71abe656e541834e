// What the arena may draw from. Each record holds from its minimum level until the next record of its kind.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/ActorTypes.h"

namespace App::Layer::Game::Data {

struct MinLevelData {
  int minLevel = 0;
};

struct NpcSkinData : MinLevelData {
  std::vector<std::string> npcSkinKeys;
};
struct NpcWeaponSkinData : MinLevelData {
  std::vector<std::string> weaponSkinKeys;
};
struct NpcWeaponData : MinLevelData {
  std::vector<int> weaponIds;
};
struct NpcSpearWeaponData : MinLevelData {
  std::vector<int> spearWeaponIds;
};
struct NpcMapData : MinLevelData {
  std::vector<std::string> mapKeys;
};
struct NpcBossData : MinLevelData {
  std::vector<int> bossIds;
};

// Weights are kept in file order, which breaks ties in the lottery.
struct NpcAiTypeData : MinLevelData {
  std::vector<std::pair<eAIType, int>> weight;
};
struct NpcAutoWeaponChangeData : MinLevelData {
  std::vector<std::pair<bool, int>> weight;
};

struct NpcCountRangeData : MinLevelData {
  int minEnemy = 1;
  int maxEnemy = 1;
};
struct NpcGimmickRangeData : MinLevelData {
  int minBumper = 0;
  int maxBumper = 0;
  int minBreakablePillar = 0;
  int maxBreakablePillar = 0;
};

}  // namespace App::Layer::Game::Data
