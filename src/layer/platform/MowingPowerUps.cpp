/*
 * Plays the two power-ups as tween sequences that pause the player through StandStillFor and
 * unpause it on completion. Each kind has its own sequence slot, and the time spent big runs on a
 * timer that Update drives. Begin must come first, since it supplies the player that the power-ups
 * act on; End stops both sequences and the timer.
 */
#include "layer/platform/MowingPowerUps.h"

#include <algorithm>

#include "actor/ai/AI_Target.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/SoundIF.h"
#include "map/breakable/BonusLevelBreakableItems.h"

namespace App::Layer::Game {

void MowingPowerUps::Begin(Actor::PCController& player) {
  _player = player;
  _currentWeaponLength = StartWeaponLength;
  Actor::PtPPCWeaponSet& weapons = player.AITarget()->WeaponSet();
  weapons.ChangeChangeTimer(-1);
  weapons.ChangePointLength(MaxWeaponLength);
}

void MowingPowerUps::CreateWeapon() const {
  _player->AITarget()->CreateWeapon(
      BonusLevelBreakable::BonusLevelBreakableWeaponDataCreator::Create(_currentWeaponLength));
}

void MowingPowerUps::Update() {
  // The timer is held while a size change plays, so the time an item gives is spent at full size
  // and not on the 1.4 seconds of growing.
  if (!_biggerSizeChangeSequence.IsActive()) _biggerTimeDelayCaller.Update();
}

void MowingPowerUps::End() {
  // Both would unpause the player when they complete.
  _weaponSizeUpSequence.Kill();
  _biggerSizeChangeSequence.Kill();
  _biggerTimeDelayCaller.Reset();
  _isBig = false;
}

Sequence MowingPowerUps::StandStillFor(Sequence& slot) {
  _player->Pause(true);
  slot.Kill();
  return slot = Sequence::Create().SetLink(*_player).OnComplete([player = _player] { player->Pause(false); });
}

void MowingPowerUps::AddWeaponLength(int add) {
  const int oldLength = _currentWeaponLength;
  // From 32, pick-ups of 32 give 64, 96 and then 127, one below the maximum. A further one stays
  // at 127 and returns early below, with no pause.
  _currentWeaponLength = std::clamp(oldLength + add, StartWeaponLength, MaxWeaponLength - 1);
  CreateWeapon();
  SoundIF::PlaySE("23_mower");
  if (_currentWeaponLength == oldLength) return;

  const auto scaleWeapons = [player = _player](float scale) {
    for (Actor::PCWeapon* weapon : player->AITarget()->WeaponSet().PCWeapons()) weapon->GetNode().SetLocalScale(scale);
  };
  // The new blade already has its full length, so it starts scaled down to the old one: from 32 to
  // 64 the scale begins at 0.5.
  const float oldShare = static_cast<float>(oldLength) / static_cast<float>(_currentWeaponLength);
  StandStillFor(_weaponSizeUpSequence)
      .Append(Tweens::Float(oldShare, 1, 0.7f, scaleWeapons).SetEase(EaseType::InOutQuart))
      .AppendInterval(0.3f);
}

void MowingPowerUps::AddScaleSize(float time) { _isBig ? _biggerTimeDelayCaller.AddDelay(time) : OnStartBigger(time); }

void MowingPowerUps::OnStartBigger(float time) {
  _isBig = true;
  _biggerTimeDelayCaller.Start(time, [this] { OnFinishBigger(); });
  SoundIF::PlaySE("25_big");
  StandStillFor(_biggerSizeChangeSequence)
      .AppendCallback([player = _player] { player->AnimToBigger(); })
      .Append(Tweens::Scale(_player->TransformForPosition(), BiggerScale, 1).SetEase(EaseType::Linear))
      .AppendInterval(0.4f)
      .AppendCallback([player = _player] { player->AnimInGame(); });
}

void MowingPowerUps::OnFinishBigger() {
  // Cleared before the shrinking has played, so an item picked up meanwhile starts a new growth,
  // which kills the shrink.
  _isBig = false;
  SoundIF::PlaySE("26_small");
  StandStillFor(_biggerSizeChangeSequence)
      .Append(Tweens::Scale(_player->TransformForPosition(), 1, 1).SetEase(EaseType::Linear));
}

}  // namespace App::Layer::Game
