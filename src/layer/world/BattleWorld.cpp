/*
 * Owns the battle's map, effects, camera and fighters. Init registers the map, the effects and the
 * factory with the updater; ReCreateActors then replaces the fighters, places them on the
 * platforms and leaves them paused. ResetWorld brings the existing fighters and the camera back to
 * a starting state without building anything. The remaining methods adjust the player, the number
 * of visible allies and the camera's targets.
 */
#include "layer/world/BattleWorld.h"

#include <algorithm>

#include "actor/factory/ActorFactory.h"
#include "layer/world/Fighters.h"
#include "layer/world/GameEffectMgr.h"
#include "map/MapBase.h"
#include "ui/battle/VSCameraV6.h"

namespace App::Layer::Game {

using namespace Actor;

// A count other than 1 gets the pair, even 0 or 3. The arrays are static, so the returned span
// stays valid.
std::span<const Vec3> BattleWorld::FriendlyNpcRelativePos(int count) {
  static constexpr Vec3 kAlone[] = {{0, 0, -0.4f}};
  static constexpr Vec3 kPair[] = {{-0.7f, 0, -0.4f}, {0.7f, 0, -0.4f}};
  if (count == 1) return kAlone;
  return kPair;
}

// The offset turns and scales with the player. At scale 1 and a yaw of 180, the place (-0.7, 0,
// -0.4) becomes (0.7, 0, 0.4) from the player. Allies beyond the number of places wrap around: the
// third of three has 2 % 2 = 0 and shares the first place.
Vec3 BattleWorld::GetFriendlyNpcStartPosition(int sumFriendlyCount, int currentFriendlyCount, const PCController& pc) {
  const std::span<const Vec3> offsets = FriendlyNpcRelativePos(sumFriendlyCount);
  const Node& facing = pc.TransformForRotation();
  return Fighters::PositionOf(pc) +
         facing.Rotation() * (offsets[currentFriendlyCount % offsets.size()] * facing.WorldScale());
}

MapBase& BattleWorld::AnyMap() const { return _objMap.Require(this); }
GameEffectMgr& BattleWorld::EffectMgr() const { return _objEffectMgr.Require(this); }
UI::VSCameraV6& BattleWorld::VSCamera() const { return _objVsCamera.Require(this); }
ActorFactory& BattleWorld::Factory() const { return _objActorFactory.Require(this); }

void BattleWorld::Init() {
  AnyMap().Init();
  EffectMgr().Init();
  _enemyWeapon = ENEMY_WEAPON::Load();
  _updater.Add(AnyMap());
  _updater.Add(EffectMgr());
  _updater.Add(Factory());
}

std::vector<BaseCharController*> BattleWorld::AllFighters() const {
  // Without a player the list is empty, even if there are NPCs. Otherwise the player comes first.
  if (!_actors.pc) return {};
  std::vector<BaseCharController*> all{_actors.pc.Get()};
  for (NPCController* npc : _actors.npcs) all.push_back(npc);
  return all;
}

void BattleWorld::ReCreateActors(const ActorParam& pcParam, const std::vector<ActorParam>& npcParams,
                                 const std::vector<Ref<IGroundAccess>>& grounds) {
  // The old fighters leave the updater before the factory replaces them, while _actors can still
  // name them.
  for (BaseCharController* fighter : AllFighters()) _updater.Remove(fighter);
  _actors = Factory().ReCreate(pcParam, npcParams, grounds);

  PCController& player = *_actors.pc;
  // The player must be placed before the allies, whose places are worked out from the player's
  // position and rotation. Needs at least one ground, as at() throws on an empty list.
  Enlist(player, grounds.at(0)->GetPcActorSpawnPoint(), 0);
  player.GetNode().SetActive(true);
  player.Init();
  player.Pause(true);

  const std::vector<Vec3> enemyPlaces = EnemyPlaces(grounds);
  // Counted ahead of the loop because the total decides which set of places the first ally already
  // uses.
  const auto allyCount = static_cast<int>(std::ranges::count(npcParams, true, &ActorParam::npc_isFriendly));
  int allies = 0, enemies = 0;
  _npcLiveInfos.clear();
  for (NPCController* npc : _actors.npcs) {
    if (npc->isFriendly) {
      Enlist(*npc, GetFriendlyNpcStartPosition(allyCount, allies++, player), 0);
    } else {
      // The increment happens before Init below, so the first opponent takes place 0 but weapon id
      // 1.
      Enlist(*npc, enemyPlaces[enemies++], 180);
    }
    // Allies start hidden; ChangeFriendCount brings them out.
    npc->GetNode().SetActive(!npc->isFriendly);
    // Allies share the player's weapon id; opponents count from 1.
    npc->Init(npc->isFriendly ? PCController::kWeaponId : enemies, _enemyWeapon);
    npc->Pause(true);
    _npcLiveInfos.push_back({npc});
  }
}

// Yaw 0 is for the player's side and 180 turns the opponents to face it. Position and rotation are
// set on separate nodes.
void BattleWorld::Enlist(BaseCharController& fighter, Vec3 position, float yaw) {
  fighter.AITarget()->effCause = EffectMgr();
  _updater.Add(fighter);
  fighter.TransformForPosition().SetPosition(position);
  fighter.TransformForRotation().SetLocalEuler({0, yaw, 0});
}

// One place for each opponent, in their order. Those that a platform has no point for share its first.
std::vector<Vec3> BattleWorld::EnemyPlaces(const std::vector<Ref<IGroundAccess>>& grounds) const {
  // Holds the running numbers of the opponents on each platform. Opponents on platforms 1, 0 and 1
  // give {1} for platform 0 and {0, 2} for platform 1; if platform 1 has a single point, opponents
  // 0 and 2 both stand there. A platformIndex beyond the grounds throws.
  std::vector<std::vector<size_t>> enemiesOf(grounds.size());
  size_t enemyCount = 0;
  for (const NPCController* npc : _actors.npcs) {
    if (!npc->isFriendly) enemiesOf.at(npc->platformIndex).push_back(enemyCount++);
  }
  std::vector<Vec3> places(enemyCount, kZero);
  for (size_t platform = 0; platform < grounds.size(); ++platform) {
    const std::vector<size_t>& enemies = enemiesOf[platform];
    const std::vector<Vec3> points = grounds[platform]->GetNpcActorSpawnPoints(static_cast<int>(enemies.size()));
    if (points.size() < enemies.size())
      Log::Error("NPCのスポーン数に対し、マップ上のスポーンポイントが不足しています。");
    // A platform without points leaves its opponents at the zero position they were given above.
    for (size_t i = 0; i < enemies.size() && !points.empty(); ++i)
      places[enemies[i]] = points[i < points.size() ? i : 0];
  }
  return places;
}

void BattleWorld::ResetWorld() {
  // The battle camera's rig stays; every event camera beside it goes.
  for (Node* view : _objEnv.Require(this).Children()) view->SetActive(VSCameraTransform().IsWithin(*view));
  VSCameraTransform().SetActive(true);

  for (BaseCharController* fighter : AllFighters()) {
    // This shows the allies as well, including those hidden by an earlier friend count, so the
    // count has to be applied after a reset.
    fighter->GetNode().SetActive(true);
    Fighters::AllowEffects(*fighter, false);
    fighter->ClearData();
    fighter->SetCamera(false);
    Fighters::ShowNamePlate(*fighter, true);
  }
  for (NpcLiveInfo& info : _npcLiveInfos) info.ClearLive();
  VSCamera().ResetCameraPosition();
  VSCamera().ResetCameraRotation();
}

void BattleWorld::ChangeFriendCount(int friendCount, bool withEffect) {
  int allies = 0;
  for (NpcLiveInfo& info : _npcLiveInfos) {
    if (!info.npc->isFriendly) continue;
    // The exchange stores the new visibility and returns the old one. With a count of 1 and two
    // allies, 0 < 1 shows the first and 1 < 1 hides the second. The effect plays just for an ally
    // who was not shown before, so repeating the same count causes no new burst.
    const bool wasShown = std::exchange(info.isEnable, allies++ < friendCount);
    info.npc->GetNode().SetActive(info.isEnable);
    if (withEffect && info.isEnable && !wasShown) EffectMgr().ShotLevelUpEffect(Fighters::PositionOf(*info.npc));
  }
}

void BattleWorld::ChangePcParamWithoutAvatar(const ActorParam& pcParam) {
  // Before the first ReCreateActors there is no player, and the change is dropped instead of kept
  // for later.
  if (_actors.pc) Factory().ChangePcParamWithoutAvatar(pcParam);
}

void BattleWorld::ChangePcAvatar(std::string_view avatarName) {
  if (_actors.pc) Factory().ChangeBodyAvatar(*_actors.pc, avatarName);
}

void BattleWorld::ChangePcWeaponAvatar(std::string_view start, std::string_view src, std::string_view end) {
  if (_actors.pc) Factory().ChangeWeaponAvatar(*_actors.pc, start, src, end);
}

void BattleWorld::CauseLevelUpEffect() {
  if (_actors.pc) EffectMgr().ShotLevelUpEffect(Fighters::PositionOf(*_actors.pc));
}

// Both targets are the player, so no opponent affects the framing. It relies on a player having
// been created.
void BattleWorld::AimCameraAtPlayer() {
  VSCamera().target_1 = VSCamera().target_2 = _actors.pc->TransformForPosition();
  VSCamera().UpdateCamera(false);
}

void BattleWorld::SetCameraAsDefaultTransform() {
  VSCamera().target_1 = _actors.pc->TransformForPosition();
  // Clears an opponent or a second player reference left from earlier aiming.
  VSCamera().target_2 = nullptr;
  VSCamera().UpdateCamera(false);
}

}  // namespace App::Layer::Game
