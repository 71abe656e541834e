#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ActorTypes.h"
#include "data/ground/GroundTypes.h"

namespace App {

namespace Layer::Game::Data {
class MultiPlatformLevelDesignModel;
}

// One level of the platform mode, ready to be built: its design with every scene object named.
struct LevelData {
  // The defaults are what a blank cell of the design reads as.
  struct PlatformEnemy {
    float Power = 1.1f;
    float CriticalPower = 9.5f;
    float RotSpeed = 0.9f;
    float RotRecoverSpeed = 0.9f;
    float MoveSpeed = 1.2f;
    float Defence = 1.2f;
    std::string AvatarKey = "stickman_red";
    std::string WeaponAvatarKey = "sf_red";
    int StartWeaponId = -1;
    // The shapes that it changes between.
    std::vector<int> WeaponIds;
    bool AutoChangeWeapon = false;
    eAIType AIType = eAIType::rightRotate;
    float Size = 1;
    bool IsBoss = false;
    bool IsHavingKey = false;
    float DownHp = 35;
  };

  struct PlatformGimmick {
    eMapGimmick Gimmick = eMapGimmick::None;
    int PositionIndex = 0;
  };

  struct PlatformData {
    std::string GroundName;
    std::vector<PlatformEnemy> Enemies;
    std::vector<PlatformGimmick> Gimmicks;
    eOutlineWallPattern OutlineWallPattern = eOutlineWallPattern::None;

    int EnemyLength() const { return static_cast<int>(Enemies.size()); }
    int GimmickLength() const { return static_cast<int>(Gimmicks.size()); }
  };

  // What building a level needs to know of the map's scenery.
  class IMapDataAccess {
   public:
    virtual std::vector<::App::BgInfo> FindBgInfos(std::string_view styleName) const = 0;
    virtual std::string FindSkyNameFromColor(std::string_view skyColor) const = 0;
    virtual std::string FindSeaNameFromColor(std::string_view seaColor) const = 0;

   protected:
    ~IMapDataAccess() = default;
  };

  // The total stage index that was asked for, and the design that it uses once the levels loop.
  int Level = 0;
  int DataLevel = 0;
  std::string AreaId;
  std::string SeaName;
  std::string SkyName;
  bool IsKey = false;
  // When there is one, it takes the place of sea and sky.
  std::optional<::App::BgInfo> BgInfo;
  std::string BonusLevelBreakableName;
  bool IsBonusLevelBreakable = false;
  std::vector<PlatformData> PlatformDataArray;
  int StartAllyCount = 0;

  int PlatformLength() const { return static_cast<int>(PlatformDataArray.size()); }

  // Nothing when the level has no design, which after a successful load means that it is negative.
  static std::optional<LevelData> BuildLevelData(
      int totalLevel, const Layer::Game::Data::MultiPlatformLevelDesignModel& levelDesignModel,
      const IMapDataAccess& mapDataAccess);
  // A mowing level keeps only its first platform, without opponents or allies. Other levels come back unchanged.
  static LevelData CastToBonusBreakableData(LevelData levelData);
};

namespace LevelDataUtil {
std::vector<std::string> GetGroundNames(const LevelData& data);
}

}  // namespace App
