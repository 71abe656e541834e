/*
 * Judges the fight on one platform. StartPlay takes the fight and counts its opponents; each
 * Update then marks who has left the ground, settles the result from the remaining count, and
 * hands out new targets, in that order. Once there is a result, Update does nothing until the next
 * StartPlay. The variants differ in how they choose the player's target.
 */
#include "layer/battle/Referee.h"

#include <algorithm>

#include "layer/world/Fighters.h"

namespace App::Layer::Game {
namespace {

using Actor::NPCController;
using Fighters::PositionOf;

Node* NodeOf(const NPCController* npc) { return npc ? &npc->GetNode() : nullptr; }

}  // namespace

void Referee::StartPlay(const Fight& fight) {
  _fight = fight;
  _resultStatus = eResultStatus::None;
  _lastPcPosition = PlayerPosition();
  // With no living opponent on the platform, the first Update is already a win.
  _maxEnemyCount = _livingEnemyCount = 0;
  for (const NpcLiveInfo& info : _fight.npcs) {
    if (!info.IsEnemyOnPlatform(_fight.platformIndex)) continue;
    ++_maxEnemyCount;
    if (info.isLive) ++_livingEnemyCount;
  }
  UpdateTargets();
}

void Referee::Update() {
  if (_resultStatus != eResultStatus::None) return;
  UpdateKnockOuts();
  UpdateResult();
  UpdateTargets();
  // Saved last, so that UpdateResult still sees the position from the step before and can put a
  // falling winner back there.
  _lastPcPosition = PlayerPosition();
}

void Referee::UpdateKnockOuts() {
  _justDeadEnemies.clear();
  for (size_t i = 0; i < _fight.npcs.size(); ++i) {
    NpcLiveInfo& info = _fight.npcs[i];
    if (!info.IsOnPlatform(_fight.platformIndex)) continue;
    // Copied before the check, so the two flags differ right after the Update in which the fighter
    // falls.
    info.oldIsLive = info.isLive;
    if (!info.isLive || _fight.ground->CheckOnGround(PositionOf(*info.npc))) continue;

    info.isLive = false;
    info.deadPosition = PositionOf(*info.npc);
    info.npc->Pause(true);
    Fighters::BlowAway(*info.npc, PlayerPosition());
    // Flights share the index of the NPCs, so both lists must keep the same order.
    _fight.flights[i].Play();
    if (!info.npc->isFriendly) _justDeadEnemies.push_back(info.npc);
  }
  // Fallen allies are not in the list: if two of three opponents and an ally fall together, one
  // opponent remains.
  _livingEnemyCount -= static_cast<int>(_justDeadEnemies.size());
}

void Referee::UpdateResult() {
  const bool grounded = _fight.ground->CheckOnGround(PlayerPosition());
  if (_livingEnemyCount == 0) {
    _resultStatus = eResultStatus::Win;
    if (grounded) return;
    // Falling together with the last opponent counts as a win.
    Log::Info("Draw");
    _fight.player->GetNode().SetPosition(_lastPcPosition);
  } else if (!grounded) {
    _resultStatus = eResultStatus::Lose;
    _pcKillerEnemy = FindKiller();
  }
}

void Referee::UpdateTargets() {
  for (const NpcLiveInfo& info : _fight.npcs) {
    if (info.IsOnPlatform(_fight.platformIndex)) info.npc->AITarget()->target = FindNpcTarget(info);
  }
  UpdatePcTarget();
}

NPCController* Referee::NearestLivingEnemy(Vec3 from) const {
  return Nearest(from, [](const NpcLiveInfo& other) { return other.isLive && !other.npc->isFriendly; });
}

Node* Referee::FindNpcTarget(const NpcLiveInfo& info) const {
  if (!info.isLive || _resultStatus != eResultStatus::None) return nullptr;
  const Vec3 position = PositionOf(*info.npc);
  if (info.npc->isFriendly) return NodeOf(NearestLivingEnemy(position));

  NPCController* ally =
      Nearest(position, [](const NpcLiveInfo& other) { return other.isLive && other.npc->isFriendly; });
  // Squared distances are enough for comparing. An ally at 3 and the player at 4 give 9 < 16, so
  // the ally is chosen; a tie goes to the player.
  const bool allyIsNearer = ally && SqrLength(PositionOf(*ally) - position) < SqrLength(PlayerPosition() - position);
  return allyIsNearer ? &ally->GetNode() : &_fight.player->GetNode();
}

NPCController* PlatformPlayLogic::FindKiller() const {
  return Nearest(PlayerPosition(), [](const NpcLiveInfo& info) { return !info.npc->isFriendly; });
}

void PlatformPlayLogic::UpdatePcTarget() {
  const bool fighting = ResultStatus() == eResultStatus::None;
  _fight.player->AITarget()->target = fighting ? NodeOf(NearestLivingEnemy(PlayerPosition())) : nullptr;
}

// Items, when sought, take precedence even over a nearer opponent. If nothing is found the old
// target stays, whereas the platform variant clears it.
void ArenaReferee::UpdatePcTarget() {
  Node* target = NodeOf(EnemyNearestToPlayer());
  if (playerSeeksItems) {
    const std::vector<Ref<Node>> items = _fight.ground->GetSpawnedItemTransformsOnPlatform(true);
    const auto distance = [this](const Ref<Node>& item) { return SqrLength(item->Position() - PlayerPosition()); };
    if (!items.empty()) target = std::ranges::min(items, {}, distance);
  }
  if (target) _fight.player->AITarget()->target = target;
}

}  // namespace App::Layer::Game
