#pragma once

#include <vector>

#include "actor/ai/ActorItemGet.h"
#include "actor/ai/EffAnimate.h"

namespace Engine {
class ParticleSystem;
}

namespace App::Layer::Game::Actor {

// How a fighter's buffs look: the dust at its feet, its barrier and the pop-ups. Any of the objects may be missing.
class ActorBuffEffects {
 public:
  explicit ActorBuffEffects(Node& fighter);

  // One fixed step.
  void Update(bool hasSpeedBuff, bool hasDefenceBuff);
  // Hides and forbids the barrier and the speed-up look.
  void Clear();

  void SetEnableMoveParticle(bool enable, bool hasSpeedBuff);
  void SetActiveMoveParticle(bool active);
  void SetCanEnableBarrierMode(bool can);
  void SetCanEnableSpeedUpMode(bool can);

 private:
  void UpdateMoveParticles(bool hasSpeedBuff);
  void ScaleBarrier();

  Ref<Node> _dash;
  Ref<Node> _speedUpDash;
  Ref<Node> _barrier;
  Ref<Node> _speedUp;
  std::vector<Ref<ParticleSystem>> _dashParticles;
  std::vector<Ref<ParticleSystem>> _speedUpDashParticles;
  ActorItemGet _barrierGet;
  ActorItemGet _speedUpGet;

  EffAnimate _barrierAnimate{0.3f, 0.3f};
  EffAnimate _speedUpAnimate{0, 0.2f};
  Vec3 _defaultBarrierLocalScale{1};
  bool _isEnableMoveParticle = false;
  bool _barrierCanBeEnable = false;
  bool _speedUpEffCanBeEnable = false;
};

}  // namespace App::Layer::Game::Actor
