/*
 * Readies a world's effects and registers them with the updater.
 */
#include "layer/world/GameEffectMgr.h"

namespace App::Layer::Game {

void GameEffectMgr::Init() {
  const auto start = [this](Effect::EffectPool& pool) {
    pool.Init();
    _updater.Add(pool);
  };
  start(_objHitEffect.Require(this));
  start(_objCriticalHitEffect.Require(this));
  start(_objShockWaveEffect.Require(this));
  start(_objLevelUpEffect.Require(this));
  // Only registered: unlike the pools around it, this one gets no Init call here.
  _updater.Add(_objGimmickEffect.Require(this));
  start(_objTrackCoinEffect.Require(this));
}

}  // namespace App::Layer::Game
