#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/level/LevelData.h"

namespace App::Layer::Game::Data {

class SheetRow;
class Tables;

// One row of a level design sheet, with only the platforms, gimmicks and opponents that it uses.
struct MultiPlatformLevelDesign {
  static constexpr int PlatformMaxSize = 4;
  static constexpr int EnemyMaxSize = 10;
  static constexpr int GimmickMaxSize = 2;
  static constexpr int AutoChangeWeaponMaxSize = 30;

  struct Platform {
    eGroundShape Shape = eGroundShape::Cylinder;
    eGroundSize Size = eGroundSize::Mid;
    std::vector<LevelData::PlatformGimmick> Gimmicks;
    eOutlineWallPattern OutlineWallPattern = eOutlineWallPattern::None;
    std::vector<LevelData::PlatformEnemy> Enemies;
  };

  int Level = 0;
  std::string AreaId;
  bool KeyGet = false;
  std::string BonusLevelBreakableName;
  std::string MapStyle;
  eMapColor MapColor = eMapColor::brown;
  // The endings of the names of a sea and a sky.
  std::string SeaColor;
  std::string SkyColor;
  int AllyCount = 0;
  std::vector<Platform> Platforms;

  // Refuses a level that could not be played to its end.
  static MultiPlatformLevelDesign ParseAll(const SheetRow& row, Tables& tables);
  // The row's level, if it is one of those that repeat after the last.
  static std::optional<int> LoopLevelOf(const SheetRow& row);
};

}  // namespace App::Layer::Game::Data
