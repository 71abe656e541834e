#pragma once

#include "actor/controller/PCController.h"
#include "engine/tween/Tween.h"
#include "foundation/timing/CallTimer.h"

namespace App::Layer::Game {

// The mowing level's blade, and the two items that make it longer and the player bigger. The player stands still
// while either change plays.
class MowingPowerUps {
 public:
  static constexpr int MaxWeaponLength = 128;  // lengths are in points
  static constexpr int StartWeaponLength = 32;
  static constexpr int WeaponOnceExtend = 32;
  static constexpr float BiggerTimeSec = 20;
  static constexpr float BiggerScale = 2;

  void Begin(Actor::PCController& player);
  void CreateWeapon() const;
  // Once in each step of play.
  void Update();
  // Leaves the player at whatever size it has reached.
  void End();

  void AddWeaponLength(int add);
  // While already big, the time is added.
  void AddScaleSize(float time);

 private:
  void OnStartBigger(float time);
  void OnFinishBigger();
  // Replaces `slot` by a sequence for whose length the player is paused.
  Sequence StandStillFor(Sequence& slot);

  Ref<Actor::PCController> _player;
  int _currentWeaponLength = StartWeaponLength;
  CallTimer _biggerTimeDelayCaller;
  bool _isBig = false;
  Sequence _weaponSizeUpSequence;
  Sequence _biggerSizeChangeSequence;
};

}  // namespace App::Layer::Game
