#pragma once

#include <span>

#include "actor/IGroundAccess.h"
#include "actor/controller/PCController.h"
#include "layer/events/HomeRunPosAnim.h"
#include "layer/world/NpcLiveInfo.h"

namespace App::Layer::Game {

enum class eResultStatus { None, Win, Lose };

// Judges the fight on one ground, a step at a time: who is out, whom everybody attacks, and who has won.
// There are no hit points: a fighter is out in the first step that it is not above the ground, and out is final.
class Referee {
 public:
  // All of it must outlive the referee's last update.
  struct Fight {
    std::span<NpcLiveInfo> npcs;
    std::span<HomeRunPosAnim> flights;  // one for each of `npcs`
    Ref<Actor::PCController> player;
    Ref<IGroundAccess> ground;
    int platformIndex = 0;
  };

  virtual ~Referee() = default;

  void StartPlay(const Fight& fight);
  // Does nothing once the result is known.
  void Update();

  eResultStatus ResultStatus() const { return _resultStatus; }
  int EnemyCount() const { return _maxEnemyCount; }
  int LivingEnemyCount() const { return _livingEnemyCount; }
  // Those knocked out in the latest step, in the world's order.
  const std::vector<Ref<Actor::NPCController>>& JustDeadEnemies() const { return _justDeadEnemies; }
  // On a loss, who is blamed for it.
  Actor::NPCController* PcKillerEnemy() const { return _pcKillerEnemy; }

 protected:
  // The first of equals. `accept` takes an NpcLiveInfo.
  template <class Accept>
  Actor::NPCController* Nearest(Vec3 from, Accept accept) const;
  Actor::NPCController* NearestLivingEnemy(Vec3 from) const;
  Vec3 PlayerPosition() const { return _fight.player->GetNode().Position(); }

  Fight _fight;

 private:
  virtual Actor::NPCController* FindKiller() const = 0;
  virtual void UpdatePcTarget() = 0;

  void UpdateKnockOuts();
  void UpdateResult();
  void UpdateTargets();
  Node* FindNpcTarget(const NpcLiveInfo& info) const;

  eResultStatus _resultStatus = eResultStatus::None;
  int _maxEnemyCount = 0;
  int _livingEnemyCount = 0;
  Vec3 _lastPcPosition{0};
  std::vector<Ref<Actor::NPCController>> _justDeadEnemies;
  Ref<Actor::NPCController> _pcKillerEnemy;
};

template <class Accept>
Actor::NPCController* Referee::Nearest(Vec3 from, Accept accept) const {
  Actor::NPCController* nearest = nullptr;
  float nearestSquared = 0;
  for (const NpcLiveInfo& info : _fight.npcs) {
    if (!info.IsOnPlatform(_fight.platformIndex) || !accept(info)) continue;
    const float squared = SqrLength(info.npc->GetNode().Position() - from);
    if (nearest && squared >= nearestSquared) continue;
    nearest = info.npc;
    nearestSquared = squared;
  }
  return nearest;
}

// One platform of a level.
class PlatformPlayLogic : public Referee {
 private:
  // The nearest opponent, even one that is already flying.
  Actor::NPCController* FindKiller() const override;
  void UpdatePcTarget() override;
};

// An arena stage.
class ArenaReferee : public Referee {
 public:
  Actor::NPCController* EnemyNearestToPlayer() const { return NearestLivingEnemy(PlayerPosition()); }

  // Without a joystick the player cannot fetch items, so the fighter goes for them before the opponents.
  bool playerSeeksItems = false;

 private:
  Actor::NPCController* FindKiller() const override { return EnemyNearestToPlayer(); }
  void UpdatePcTarget() override;
};

}  // namespace App::Layer::Game
