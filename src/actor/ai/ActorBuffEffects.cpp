/*
 * Turns two buff flags into dust, a barrier and pop-up badges. Update runs the whole look each
 * step: the flags choose which dust plays, two EffAnimate timers follow the buffs as far as the
 * can-enable switches let them, and the barrier's scale follows its timer. A child that is not
 * found stays null and is passed over.
 */
#include "actor/ai/ActorBuffEffects.h"

#include "engine/render/ParticleSystem.h"

namespace App::Layer::Game::Actor {
namespace {

void Show(Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

std::vector<Ref<ParticleSystem>> ParticlesUnder(const Node* node) {
  if (!node) return {};
  const auto systems = node->GetAllInChildren<ParticleSystem>();
  return {systems.begin(), systems.end()};
}

void SetPlaying(const std::vector<Ref<ParticleSystem>>& systems, bool playing) {
  for (const auto& system : systems) {
    // Update asks for this in each step, so Play and Stop are called only on a change of state.
    if (system->IsPlaying() != playing) playing ? system->Play() : system->Stop();
  }
}

}  // namespace

// The particle lists are filled from _dash and _speedUpDash, so those two must stay declared ahead
// of them in the class.
ActorBuffEffects::ActorBuffEffects(Node& fighter)
    : _dash(fighter.Find("eff_dash")),
      _speedUpDash(fighter.Find("eff_dash_speed_up")),
      _barrier(fighter.Find("Barrier")),
      _speedUp(fighter.Find("SpeedUp")),
      _dashParticles(ParticlesUnder(_dash)),
      _speedUpDashParticles(ParticlesUnder(_speedUpDash)) {
  // Must come before Clear, which scales the closed barrier to 0; read afterwards, the default
  // would be 0 and the barrier would never show.
  if (_barrier) _defaultBarrierLocalScale = _barrier->LocalScale();
  Show(fighter.Find("SpeedUp/Eff_SpeedUp"), false);
  _barrierGet.Init(fighter.Find("ItemGet/Defence"));
  _speedUpGet.Init(fighter.Find("ItemGet/MoveSpeedUp"));
  Clear();
}

void ActorBuffEffects::Update(bool hasSpeedBuff, bool hasDefenceBuff) {
  UpdateMoveParticles(hasSpeedBuff);
  // True only in the step in which the opening begins, so the badge pops up once for each opening
  // and not in each step of the buff.
  if (_barrierAnimate.Update(_barrierCanBeEnable && hasDefenceBuff)) _barrierGet.Play();
  if (_speedUpAnimate.Update(_speedUpEffCanBeEnable && hasSpeedBuff)) _speedUpGet.Play();
  ScaleBarrier();
}

void ActorBuffEffects::Clear() {
  _barrierAnimate.Close();
  _speedUpAnimate.Close();
  ScaleBarrier();
  SetCanEnableBarrierMode(false);
  SetCanEnableSpeedUpMode(false);
  _barrierGet.Stop();
  _speedUpGet.Stop();
}

void ActorBuffEffects::SetEnableMoveParticle(bool enable, bool hasSpeedBuff) {
  _isEnableMoveParticle = enable;
  UpdateMoveParticles(hasSpeedBuff);
}

void ActorBuffEffects::SetActiveMoveParticle(bool active) {
  Show(_dash, active);
  Show(_speedUpDash, active);
}

void ActorBuffEffects::SetCanEnableBarrierMode(bool can) {
  _barrierCanBeEnable = can;
  Show(_barrier, can);
}

void ActorBuffEffects::SetCanEnableSpeedUpMode(bool can) {
  _speedUpEffCanBeEnable = can;
  // The buff shows in the dust and the pop-up only.
  Show(_speedUp, false);
}

void ActorBuffEffects::UpdateMoveParticles(bool hasSpeedBuff) {
  SetPlaying(_dashParticles, _isEnableMoveParticle && !hasSpeedBuff);
  SetPlaying(_speedUpDashParticles, _isEnableMoveParticle && hasSpeedBuff);
}

void ActorBuffEffects::ScaleBarrier() {
  if (_barrier) _barrier->SetLocalScale(_defaultBarrierLocalScale * _barrierAnimate.Openness());
}

}  // namespace App::Layer::Game::Actor
