#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/ActorTypes.h"
#include "data/ground/GroundTypes.h"

namespace App::Layer::Game::Data {

class BossRangeDataModel;
class MapModel;
class NpcRangeDataModel;
class NpcRangeDataModelInner;

// One cup of the arena: three ordinary stages and a boss. It is drawn from a stream seeded by its number, so it is the
// same every time.
struct CupData {
  // Also the index of the boss stage.
  static constexpr int WeakStageLength = 3;
  static constexpr int AllStageLength = WeakStageLength + 1;

  template <class T>
  using PerStage = std::array<T, WeakStageLength>;
  using MapPointCount = std::function<int(const std::string& mapKey)>;
  using SizePointCount = std::function<int(eGroundSize size)>;

  CupData() = default;
  // The two map counts carry each other's name, as they do on the grounds: "odd" is the number of points for an even
  // number of opponents.
  CupData(int cup, float cupStart_pcPower, float cupStart_pcCritialPower, float cupStart_pcRotSpeed,
          float cupStart_pcRecoverSpeed, const NpcRangeDataModel& npcRangeDataModel,
          const BossRangeDataModel& bossRangeDataModel, const MapModel& mapModel,
          const MapPointCount& getMapNpcOddCount, const MapPointCount& getMapNpcEvenCount,
          const SizePointCount& getMapSpawnPointLength);

  // The map of a cup's ordinary stages. It avoids the colours of the cup before.
  static std::string GetRandomNpcMapKey(int cup, const NpcRangeDataModelInner& npcRangeDataAccess,
                                        const MapModel& mapModel);

  bool operator==(const CupData&) const = default;

  // The player's stats when the cup began.
  float CupStart_Power = 0;
  float CupStart_Critical_power = 0;
  float CupStart_Rot_speed = 0;
  float CupStart_Recover_speed = 0;
  int Cup = 0;

  PerStage<std::string> Map;
  GroundStyleData MapGroundStyle;
  PerStage<int> NpcLength{};
  // One entry for each opponent.
  PerStage<std::vector<std::string>> Skins;
  PerStage<std::vector<std::string>> WeaponSkins;
  PerStage<std::vector<int>> Weapons;
  PerStage<std::vector<float>> ParamFactors;
  PerStage<std::vector<eAIType>> AiTypes;
  PerStage<std::vector<bool>> IsAutoChangeWeapons;
  // One entry for each gimmick.
  PerStage<std::vector<eMapGimmick>> Gimmicks;
  PerStage<std::vector<int>> GimmickPositionIndex;
  // The shapes that the stage's opponents may change to.
  PerStage<std::vector<int>> AllWeapons;
  PerStage<std::vector<int>> AllSpearWeapons;

  std::string BossMap;
  std::string BossSkin;
  std::string BossWeaponSkin;
  int BossWeapon = 0;
  float BossParamFactors = 0;
  std::vector<int> BossAllWeapon;
  eAIType BossAiType = eAIType::rightRotate;
  bool IsAutoChangeBossWeapon = false;
  eOutlineWallPattern BossOutlineWallPattern = eOutlineWallPattern::None;
};

}  // namespace App::Layer::Game::Data
