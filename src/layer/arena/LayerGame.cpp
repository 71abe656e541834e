/*
 * Builds the arena's current stage from the save. CreateGameWorld fills the player's record,
 * derives the cup's data, fills the opponents' records, lays out the map, then creates the actors
 * and adds items. The stage index in the save picks the map, crowd and gimmicks, with the boss
 * stage handled apart from the cup's lists. The finished set-up is handed to GameLogic, which runs
 * the fight.
 */
#include "layer/arena/LayerGame.h"

#include <algorithm>

#include "actor/factory/ActorFactory.h"
#include "actor/factory/ActorParamCalculator.h"
#include "data/GlobalModel.h"
#include "engine/core/Assets.h"
#include "foundation/sound/SoundIF.h"
#include "foundation/util/Saturating.h"
#include "layer/StageSetup.h"

namespace App::Layer::Game {
namespace {

using Data::CupData;
using GlobalModel::User;

bool IsBossStage() { return User().StageIndex >= GlobalModel::GetBossStageIndex(); }

// Throws with the key in the message, so a wrong map name in the data shows up here and not later
// as a null row.
const Data::MapData& MapRow(const std::string& mapKey) {
  const Data::MapData* row = GlobalModel::MapModel().GetMap(mapKey);
  if (!row) throw FatalError("The map list has no map \"" + mapKey + '"');
  return *row;
}

// A cup's icon is that of its first map, so the list of maps must not be empty.
GameLogic::CupLooks LooksOf(const CupData& cup) { return {cup.BossSkin, MapRow(cup.Map.front()).spName}; }

}  // namespace

void LayerGame::InitLogics(const BattleViews& views, BattleRequests requests) {
  _gameLogic.Init(World(), views, std::move(requests));
}

bool LayerGame::WinEarnsKey() const { return IsBossStage(); }

void LayerGame::OnClickStart() {
  SoundIF::PlaySE("15_tap");
  StartUpGame();
}

// The boss is checked first because it has no use for the list. Any other stage index must lie
// within NpcLength, or at() throws.
int LayerGame::EnemyCount() const { return IsBossStage() ? 1 : _cupData.NpcLength.at(User().StageIndex); }

// The bigger the crowd, the more allies come for free.
int LayerGame::DefaultFriendCount() const {
  // With a minimum of 10, a crowd of 9 gives no ally, 10 gives one and 11 gives two, up to the
  // number of allies that exist.
  return std::clamp(EnemyCount() + 1 - GlobalModel::Settings().friendNpcSpawnMinEnemyCount, 0,
                    Actor::ActorFactory::FriendlyNpcLength);
}

void LayerGame::PastePcParamFromSave() {
  const Data::LevelTableModel& levels = GlobalModel::LevelTableModel();
  const Data::LevelDef& power = levels.GetLevel_AutoSwitchJoystick(User().PowerLevel);
  const Data::LevelDef& speed = levels.GetLevel_AutoSwitchJoystick(User().SpeedLevel);
  StageSetup::DressAsSaved(_pcParam);
  StageSetup::SetPlayerStats(_pcParam, power, speed);
  _pcParam.inkCount = levels.GetLevel_AutoSwitchJoystick(User().InkLevel).ink;
}

// Its opponents are scaled to the levels that the player had when the current cup began.
CupData LayerGame::BuildCup(int cupIndex) const {
  const Data::LevelDef& power = GlobalModel::LevelTableModel().GetLevel(User().CupPowerLevel);
  const Data::LevelDef& speed = GlobalModel::LevelTableModel().GetLevel(User().CupSpeedLevel);
  const Map& map = World().Map();
  // The cup receives spawn point counts through callbacks, looked up by map key or ground size, so
  // it needs no access to the map itself.
  return CupData(
      cupIndex, power.power, power.critical_power, speed.rot_speed, speed.recover_speed,
      GlobalModel::NpcRangeDataModel(), GlobalModel::BossRangeDataModel(), GlobalModel::MapModel(),
      [&](const std::string& key) { return map.GetNpcActorOddSpawnPointLength(MapRow(key).groundKey); },
      [&](const std::string& key) { return map.GetNpcActorEvenSpawnPointLength(MapRow(key).groundKey); },
      [&](eGroundSize size) { return map.GetGroundSpawnPointLength(size); });
}

void LayerGame::CreateGameWorld() {
  // Comes first because the allies are cloned from this record further down.
  PastePcParamFromSave();
  _cupData = BuildCup(User().CupIndex);
  const int stage = User().StageIndex;
  const bool boss = IsBossStage();
  const Data::MapData& row = MapRow(boss ? _cupData.BossMap : _cupData.Map.at(stage));

  // Opponents fill the front of the list, so i is also the opponent's number within the stage;
  // allies follow behind.
  std::vector<Actor::ActorParam> npcParam(EnemyCount(), StageSetup::BlankEnemy(/*isSwing=*/false));
  for (int i = 0; i < EnemyCount(); ++i) {
    Actor::ActorParamCalculator::CalcAndSet(npcParam[i], _cupData, GlobalModel::AvatarListModel(),
                                            boss ? row.bossPowered : row.powered, boss, stage, i);
    npcParam[i].npc_isBoss = boss;
  }
  // The map must stand before the actors are created, since their ground access follows the ground
  // currently shown.
  const std::vector<int> gimmickPoints = CreateMap(row);
  const Data::LevelTableModel& levels = GlobalModel::LevelTableModel();
  // Allies take their share from the plain level rows, whereas the player's own stats come from
  // GetLevel_AutoSwitchJoystick.
  StageSetup::AddAllies(npcParam, _pcParam, levels.GetLevel(User().PowerLevel), levels.GetLevel(User().SpeedLevel));

  World().ReCreateActors(_pcParam, npcParam, {World().GroundAccess()});
  World().ResetWorld();
  // The gimmicks' points are passed on so that random items are drawn with those places marked as
  // used.
  StageSetup::SpawnRandomEfficacyItemForCurrentMap(World().GroundAccess(), gimmickPoints);
  // The next cup is built only for its boss skin and icon, which the win screen shows beside the
  // current ones.
  _gameLogic.SetStageIndexInfo(User().CupIndex, stage, LooksOf(_cupData),
                               LooksOf(BuildCup(SaturatingAdd(User().CupIndex, 1))));
  ShowAllies(/*withEffect=*/false);
}

std::vector<int> LayerGame::CreateMap(const Data::MapData& row) {
  Map& map = World().Map();
  // What the last stage left is cleared before the new ground appears. New gimmicks wait until the
  // ground exists, because their placement depends on its size.
  map.ClearGimmick();
  map.ClearItem();
  map.CreateGround(row.groundKey);
  map.CreateSky(row.skyKey);
  map.CreateSea(row.seaKey);

  IGroundAccess& ground = World().GroundAccess();
  if (IsBossStage()) {
    if (StageSetup::GimmicksAreOn()) ground.SpawnGroundOutlineGimmick(_cupData.BossOutlineWallPattern);
    // A boss stage has gimmicks only along the outline, so no spawn point is reported as used.
    return {};
  }
  const std::vector<eMapGimmick>& gimmicks = _cupData.Gimmicks.at(User().StageIndex);
  const std::vector<int>& points = _cupData.GimmickPositionIndex.at(User().StageIndex);
  // Kinds and points are paired by index; a kind without a point makes at() throw. The points are
  // returned even when gimmicks are off.
  for (size_t i = 0; i < gimmicks.size() && StageSetup::GimmicksAreOn(); ++i) {
    StageSetup::SpawnGimmick(ground, gimmicks[i], _cupData.MapGroundStyle.color, points.at(i));
  }
  return points;
}

}  // namespace App::Layer::Game
