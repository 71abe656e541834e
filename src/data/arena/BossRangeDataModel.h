#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/ActorTypes.h"
#include "data/ground/GroundTypes.h"

namespace App::Layer::Game::Data {

class Tables;

struct BossCupPatternData {
  int id = 0;
  std::string skinKey;
  std::string weaponSkinKey;
  eAIType aiType = eAIType::rightRotate;
  bool isWeaponAutoChange = false;
  std::vector<int> weaponIds;
  std::vector<int> spearWeaponIds;
  eOutlineWallPattern wallPattern = eOutlineWallPattern::None;

  // The list that suits the way it fights.
  const std::vector<int>& UsedWeaponIds() const { return aiType == eAIType::spear ? spearWeaponIds : weaponIds; }
};

// The arena's bosses, in one file for draw-only play and one for play with a joystick.
class BossRangeDataModel {
 public:
  static constexpr std::string_view DataPath = "settings/BossPattern";
  static constexpr std::string_view JoyStickDataPath = "settings/JoystickBossPattern";

  void Init(Tables& tables);

  // The first boss of that id, or null.
  const BossCupPatternData* FindData(int id) const;
  const BossCupPatternData* JoyStickFindData(int id) const;
  const BossCupPatternData* FindData_AutoSwitchJoyStick(int id) const;

 private:
  std::vector<BossCupPatternData> _bosses;
  std::vector<BossCupPatternData> _joystickBosses;
};

}  // namespace App::Layer::Game::Data
