/*
 * Reads level records and turns one into a furnished world. Build is the main path: it makes the
 * grounds, collects enemies and allies in one list while furnishing each platform, creates the
 * fighters on those grounds, then places the prisoner and resets the world. The platform index
 * links a level's platform record, its ground and its enemies, so the three must stay in the same
 * order. The world and its map own the results; nothing is kept here between calls.
 */
#include "layer/platform/PtPLevelBuilder.h"

#include "actor/factory/ActorParamCalculator.h"
#include "data/GlobalModel.h"
#include "effect/rescue/GirlInPrison.h"
#include "engine/core/Assets.h"
#include "foundation/remote/GARemoteParamModel.h"
#include "foundation/util/Saturating.h"
#include "layer/StageSetup.h"
#include "layer/platform/PtPGameWorld.h"
#include "map/PtPMap.h"
#include "map/breakable/BonusLevelBreakableItems.h"

namespace App::Layer::Game::PtPLevelBuilder {
namespace {

using Actor::ActorParam;
using GlobalModel::User;

// How far the area list looks in either direction.
constexpr int kLongestWalk = 30;

// Gives an empty optional when no level can be built for the index. ReadLevel turns that into an
// error, while the progress list simply skips the gap.
std::optional<LevelData> TryReadLevel(const PtPGameWorld& world, int totalLevel) {
  return LevelData::BuildLevelData(totalLevel, GlobalModel::MultiPlatformLevelDesignModel(), world.Map());
}

const Data::PtpLevelDef& PlayerStats() { return GlobalModel::PtpLevelTableModel().GetLevel(User().TotalUserLevel); }

void SelectScenery(PtPMap& map, const LevelData& level) {
  // A level has either a background or a sea and sky. All three calls are made in both cases, so
  // the kind that is not in use is addressed too.
  map.SelectBg(level.BgInfo ? level.BgInfo->BgName : "");
  map.CreateSea(level.BgInfo ? "" : level.SeaName);
  map.CreateSky(level.BgInfo ? "" : level.SkyName);
}

void FurnishPlatform(IGroundAccess& ground, const LevelData::PlatformData& platform, eMapColor color) {
  // Positions taken by gimmicks, handed to the random item spawner. Gimmicks at 2 and 5 with a
  // None at 3 give {2, 5}; with gimmicks switched off the list stays empty.
  std::vector<int> usedPoints;
  if (StageSetup::GimmicksAreOn()) {
    for (const LevelData::PlatformGimmick& gimmick : platform.Gimmicks) {
      StageSetup::SpawnGimmick(ground, gimmick.Gimmick, color, gimmick.PositionIndex);
      if (gimmick.Gimmick != eMapGimmick::None) usedPoints.push_back(gimmick.PositionIndex);
    }
    ground.SpawnGroundOutlineGimmick(platform.OutlineWallPattern);
  }
  StageSetup::SpawnRandomEfficacyItemForCurrentMap(ground, std::move(usedPoints));
}

void AddEnemies(std::vector<ActorParam>& npcs, const LevelData::PlatformData& platform, int platformIndex) {
  for (int i = 0; i < platform.EnemyLength(); ++i) {
    // The blank enemy is appended first and then filled in place. The reference from emplace_back
    // is used only within this call, as the next append may move the elements.
    Actor::PtPActorParamCalculator::CalcAndSet(npcs.emplace_back(StageSetup::BlankEnemy(/*isSwing=*/true)),
                                               platform.Enemies[i], GlobalModel::AvatarListModel(), platformIndex, i);
  }
}

void PlantField(PtPGameWorld& world, const LevelData& level) {
  // Cleared for ordinary levels as well, so that plants of an earlier mowing level do not stay
  // behind.
  world.BonusLevelBreakables().ClearBreakableObjects();
  if (!level.IsBonusLevelBreakable) return;
  const BonusLevelData* layout = GlobalModel::BonusLevelDataModel().TryGetBonusLevelData(level.BonusLevelBreakableName);
  if (layout) PlantLayout(world, *layout);
}

void PlacePrisoner(PtPGameWorld& world, const LevelData& level) {
  GirlInPrison& rescue = *world.GirlInPrison();
  rescue.GetNode().SetActive(!level.IsBonusLevelBreakable);
  if (level.IsBonusLevelBreakable) return rescue.ClearGirl();
  rescue.ReCreateGirlLoop(level.Level);
  rescue.RandomGirlMotionFear();
  // The last platform is found through the map, so the grounds of this level must already stand
  // when the prisoner is placed.
  rescue.GetNode().SetPosition(Horizontal(world.GroundAt(world.PlatformLength() - 1).GetCenterWorldPosition()));
}

}  // namespace

ActorParam PlayerFromSave() {
  const Data::PtpLevelDef& stats = PlayerStats();
  ActorParam player{.isSwing = true,
                    .swingCycle = {false, false, false, true},
                    .swingMinSpeedNear = 1,
                    .swingMinSpeedFar = 0.7f,
                    .swingPointLimitNear = 0.8f,
                    .swingPointLimitFar = 1,
                    .WeaponType = StageSetup::WeaponSkin(User().WeaponAvatarName).pcWeaponType,
                    .downHp = stats.hp,
                    .move_speed = stats.move_speed,
                    .inkCount = stats.ink};
  StageSetup::DressAsSaved(player);
  StageSetup::SetPlayerStats(player, stats, stats);
  return player;
}

LevelData ReadLevel(const PtPGameWorld& world, int totalLevel) {
  std::optional<LevelData> level = TryReadLevel(world, totalLevel);
  if (!level) throw FatalError("レベルデータの構築に失敗しました。");
  return level->IsBonusLevelBreakable ? LevelData::CastToBonusBreakableData(std::move(*level)) : std::move(*level);
}

// With area levels 10 to 14 and totalLevel 12, the walk back puts 11 and 10 in front and stops at
// 9, and the walk forward adds 13, 14 and 15, where 15 belongs to the next area. The result is 10
// to 15 in ascending order.
std::vector<LevelData> GetLevelListForProgress(const PtPGameWorld& world, int totalLevel) {
  const std::optional<LevelData> current = TryReadLevel(world, totalLevel);
  if (!current) return {};
  std::vector<LevelData> levels{*current};
  // The second limit keeps the index from going below 0.
  for (int n = 1; n <= kLongestWalk && n <= totalLevel; ++n) {
    std::optional<LevelData> earlier = TryReadLevel(world, totalLevel - n);
    if (earlier && earlier->AreaId != current->AreaId) break;
    if (earlier) levels.insert(levels.begin(), std::move(*earlier));
  }
  // The test looks at the last level added, so the first one of another area is still included and
  // then ends the loop. One try more than kLongestWalk leaves room for it, and a missing index
  // uses up a try without ending the walk.
  for (int n = 1; n <= kLongestWalk + 1 && levels.back().AreaId == current->AreaId; ++n) {
    if (std::optional<LevelData> later = TryReadLevel(world, SaturatingAdd(totalLevel, n)))
      levels.push_back(std::move(*later));
  }
  return levels;
}

const std::vector<Ref<IGroundAccess>>& CreateMap(PtPMap& map, const std::vector<std::string>& groundNames,
                                                 const LevelData& scenery) {
  // What stands on the platforms is cleared before the platforms themselves are destroyed.
  map.ClearItem();
  map.ClearGimmick();
  map.DestroyAllGrounds();
  SelectScenery(map, scenery);
  return map.CreateGround(groundNames);
}

void PlantLayout(PtPGameWorld& world, const BonusLevelData& layout) {
  BonusLevelBreakable::BonusLevelBreakables& field = world.BonusLevelBreakables();
  // Set before CreateBreakables, so that the callback is in place when the cells are laid out.
  field.CreateNotBreakableCallback = [map = Ref(world.Map())](const BonusLevelBreakablePositionCell& cell) {
    return BonusLevelBreakable::BonusLevelBreakableItems::CreateItem(*map, cell);
  };
  field.CreateBreakables(layout.PositionCells);
}

// The order matters: enemies and allies are gathered before ReCreateActors, which needs the
// finished list and the grounds, and ResetWorld comes last because it poses the fighters and
// resets the cage.
void Build(PtPGameWorld& world, const LevelData& level, const ActorParam& player) {
  world.SetBattleCameraFov(GlobalModel::SettingDataModel().GetFov(GARemoteParamModel::AbInt()));
  PtPMap& map = world.Map();
  const std::vector<Ref<IGroundAccess>>& grounds = CreateMap(map, LevelDataUtil::GetGroundNames(level), level);

  std::vector<ActorParam> npcs;
  for (int i = 0; i < level.PlatformLength(); ++i) {
    const LevelData::PlatformData& platform = level.PlatformDataArray[i];
    AddEnemies(npcs, platform, i);
    // Ground i belongs to platform i; at() throws if the map made fewer grounds than the level has
    // platforms.
    FurnishPlatform(*grounds.at(i), platform, map.GetGroundStyle(platform.GroundName).color);
  }
  PlantField(world, level);
  // This mode has one total level; the separate power and speed levels stay 0.
  StageSetup::AddAllies(npcs, player, PlayerStats(), PlayerStats());
  world.ReCreateActors(player, npcs, grounds);
  PlacePrisoner(world, level);
  world.ResetWorld();
}

}  // namespace App::Layer::Game::PtPLevelBuilder
