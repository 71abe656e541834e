#pragma once

#include <string_view>
#include <vector>

#include "data/arena/NpcRangeData.h"

namespace App::Layer::Game::Data {

class SheetRow;
class Tables;
enum class eKeyKind;

// One file of opponent patterns. Every query takes a total stage index. Loading makes sure that each kind starts at
// level 0, so only a negative index finds nothing: that is logged and gives null, or an empty list.
class NpcRangeDataModelInner {
 public:
  // `bossKind` says which boss table the file's boss ids belong to.
  void Init(Tables& tables, std::string_view path, eKeyKind bossKind);

  const NpcSkinData* GetCurrentSkinData(int totalLevelIndex) const;
  const NpcWeaponSkinData* GetCurrentWeaponSkinData(int totalLevelIndex) const;
  const NpcWeaponData* GetCurrentWeaponData(int totalLevelIndex) const;
  const NpcSpearWeaponData* GetCurrentSpearWeaponData(int totalLevelIndex) const;
  const NpcMapData* GetCurrentMapData(int totalLevelIndex) const;
  std::vector<NpcMapData> GetFirstToCurrentMapData(int totalLevelIndex) const;
  const NpcMapData* GetCurrentBossMapData(int totalLevelIndex) const;
  const NpcBossData* GetCurrentBossData(int totalLevelIndex) const;
  const NpcAiTypeData* GetCurrentAiTypeData(int totalLevelIndex) const;
  const NpcAutoWeaponChangeData* GetCurrentAutoWeaponChangeData(int totalLevelIndex) const;
  const NpcCountRangeData* GetCurrentNpcCountRangeData(int totalLevelIndex) const;
  const NpcGimmickRangeData* GetCurrentGimmickRangeData(int totalLevelIndex) const;

 private:
  void ReadRow(const SheetRow& row, Tables& tables, eKeyKind bossKind);

  // Each is sorted by minimum level.
  std::vector<NpcSkinData> _npcSkinDatas;
  std::vector<NpcWeaponSkinData> _npcWeaponSkinDatas;
  std::vector<NpcWeaponData> _npcWeaponDatas;
  std::vector<NpcSpearWeaponData> _npcSpearWeaponDatas;
  std::vector<NpcMapData> _npcMapDatas;
  std::vector<NpcMapData> _npcBossMapDatas;
  std::vector<NpcBossData> _npcBossDatas;
  std::vector<NpcAiTypeData> _npcAiTypeDatas;
  std::vector<NpcAutoWeaponChangeData> _npcAutoChangeWeaponDatas;
  std::vector<NpcCountRangeData> _npcCountRangeDatas;
  std::vector<NpcGimmickRangeData> _npcGimmickRangeDatas;
};

// The arena's opponent patterns, in one file for draw-only play and one for play with a joystick.
class NpcRangeDataModel {
 public:
  static constexpr std::string_view DataPath = "settings/NpcPattern";
  static constexpr std::string_view JoyStickDataPath = "settings/JoystickNpcPattern";

  void Init(Tables& tables);

  const NpcRangeDataModelInner& GetAccess() const { return _modelInner; }
  const NpcRangeDataModelInner& JoyStickGetAccess() const { return _joystickModelInner; }
  const NpcRangeDataModelInner& GetAccess_AutoSwitch() const;

 private:
  NpcRangeDataModelInner _modelInner;
  NpcRangeDataModelInner _joystickModelInner;
};

}  // namespace App::Layer::Game::Data
