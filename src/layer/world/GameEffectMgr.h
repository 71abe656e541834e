/*
 * Forwards each request for a battle effect to the scene object that plays it. Init comes first,
 * since it initialises the pools and adds them to the updater. Hits, criticals and shock waves can
 * be asked for through the IActorEffectCause interface alone, while level-up, gimmick and coin
 * effects need this class itself.
 */
#pragma once

#include "actor/IActorEffectCause.h"
#include "effect/pool/HitEffect.h"
#include "effect/pool/ShockWaveEffect.h"
#include "effect/pool/TrackCoinEffect.h"
#include "foundation/scene/ObjectItem.h"
#include "map/gimmick/GimmickEffect.h"

namespace App::Layer::Game {

// A world's effects. A request that finds its pool exhausted is dropped.
class GameEffectMgr : public ManagedMonoUpdaterWithUpdater, public Actor::IActorEffectCause {
 public:
  void Init();

  void ShotHit(Vec3 position, Quat rotation) override { _objHitEffect.Require(this).Shot(position, rotation); }
  void ShotCritical(Vec3 position, Quat rotation) override {
    _objCriticalHitEffect.Require(this).Shot(position, rotation);
  }
  void ShotShockWave(Vec3 pos, Vec3 dir) override { _objShockWaveEffect.Require(this).Shot(pos, dir); }
  void ShotLevelUpEffect(Vec3 pos) { _objLevelUpEffect.Require(this).Shot(pos); }
  void ShotGimmickEffect(const GimmickEffectInput& input) { _objGimmickEffect.Require(this).Shot(input); }
  // The callback arrives by value and is moved on, which spares a second copy.
  void ShotTrackCoin(Vec3 position, Quat rotation, Node* trackTarget, Action onFinish) {
    _objTrackCoinEffect.Require(this).Shot(position, rotation, trackTarget, std::move(onFinish));
  }

 private:
  // Hits and criticals share one pool type but are separate scene objects, told apart by name.
  ObjectItem<Effect::HitEffect> _objHitEffect{"eff_hit"};
  ObjectItem<Effect::HitEffect> _objCriticalHitEffect{"eff_criticalhit"};
  ObjectItem<Effect::ShockWaveEffect> _objShockWaveEffect{"eff_shockwave"};
  ObjectItem<Effect::LevelupEffect> _objLevelUpEffect{"eff_levelup"};
  ObjectItem<GimmickEffect> _objGimmickEffect{"eff_gimmick"};
  ObjectItem<Effect::TrackCoinEffect> _objTrackCoinEffect{"eff_trackcoin"};
};

}  // namespace App::Layer::Game
