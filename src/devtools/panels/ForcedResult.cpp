/*
 * Works a requested win or loss into the running battle, one call per frame. Update first drops a
 * request whose battle is over or absent, then waits while the world is inactive. While the battle
 * waits to start it draws a weapon for the player, and during play it pushes the losing side off
 * the current platform.
 */
#include "devtools/panels/ForcedResult.h"

#include "actor/controller/NPCController.h"
#include "actor/controller/PCController.h"
#include "layer/world/BattleWorld.h"
#include "map/breakable/BonusLevelBreakableObject.h"

namespace App::DevTools {
namespace {

using namespace Layer::Game;
using BonusLevelBreakable::BonusLevelBreakableObject;
using STATE = IBattle::STATE;

// A level line of 30 points at height 0.5, with x running from 0.25 to about 0.73, since the last
// step is 29/30.
void GiveWeapon(Actor::PCController& player) {
  constexpr int kPoints = 30;
  std::vector<Vec3> bar;
  for (int i = 0; i < kPoints; ++i) bar.emplace_back(Lerp(0.25f, 0.75f, static_cast<float>(i) / kPoints), 0.5f, 0);
  player.CreateFromPosListXY(bar);
}

// Just over the rim, so that the knock-out shot still shows the ground.
void ThrowOff(Actor::BaseCharController& fighter, const IGroundAccess& ground, Vec3 direction) {
  // Small steps end the move less than one stride or so past the edge. `direction` must lead off
  // the ground, or the loop would not end; a fighter already off it is not moved.
  constexpr float kStride = 0.5f;
  Node& body = fighter.TransformForPosition();
  while (ground.CheckOnGround(body.Position())) body.SetPosition(body.Position() + direction * kStride);
}

void Win(BattleWorld& world, int platform) {
  for (auto* plant : world.GetNode().GetAllInChildren<BonusLevelBreakableObject>()) {
    // Win runs again in each frame of play, so what was broken earlier must be skipped.
    if (plant->IsBroken()) continue;
    plant->Break();
    plant->OnBroken(*plant);
  }
  for (const NpcLiveInfo& info : world.NpcLiveInfos()) {
    if (info.isLive && info.IsEnemyOnPlatform(platform)) ThrowOff(*info.npc, world.GroundAt(platform), kForward);
  }
}

// False when there is nobody to lose to.
bool Lose(BattleWorld& world, int platform) {
  // Without an opponent nobody is moved, and the false result makes Update drop the request.
  const auto isOpponent = [platform](const NpcLiveInfo& info) { return info.IsEnemyOnPlatform(platform); };
  if (std::ranges::none_of(world.NpcLiveInfos(), isOpponent)) return false;
  ThrowOff(*world.Actors().pc, world.GroundAt(platform), -kForward);
  return true;
}

}  // namespace

void ForcedResult::Update(SceneLayer& layer) {
  const STATE state = layer.Battle().State();
  // Relies on the order of the states: BATTLE_END_WAIT_SAVE and all after it count as over. Done
  // before the activity check, so that a stale request is dropped even while the world is
  // inactive.
  if (state == STATE::NONE || state >= STATE::BATTLE_END_WAIT_SAVE) _win.reset();
  BattleWorld& world = layer.World();
  if (!_win || !world.ManagedIsActive()) return;

  if (state == STATE::PLAY_WAIT) GiveWeapon(*world.Actors().pc);
  if (state != STATE::PLAY) return;
  // The request stays set, so it acts again on the next platform.
  if (*_win) return Win(world, layer.Battle().PlatformIndex());
  if (!Lose(world, layer.Battle().PlatformIndex())) _win.reset();
}

}  // namespace App::DevTools
