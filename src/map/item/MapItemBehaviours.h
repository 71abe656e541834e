// The components that make an item template report contacts and move.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace App::Layer::Game {

// Reports each collider as it enters: one that stays inside is not reported again.
class MapItemMessenger : public Component {
 public:
  Callback<void(MapItemMessenger& messenger, Collider& other)> OnTriggerEnterAction;

 private:
  void OnTriggerEnter(Collider& other) override { OnTriggerEnterAction(*this, other); }
};

// An item cannot be picked up until this has finished. The base never finishes by itself: something calls OnFinish.
class MapItemSpawnAnimation : public Component {
 public:
  virtual void Play(Action onFinish);
  virtual void OnFinish();
  // Stops it unfinished.
  virtual void Kill() {}

  float AnimationStartTime = 0;
  bool IsFinish = false;

 private:
  Action _onFinish;
};

// Pops up, drops and squashes.
class MapItemBonusExtendWeaponSpawnAnimation : public MapItemSpawnAnimation {
 public:
  void Play(Action onFinish) override;
  void Kill() override { _sequence.Kill(); }

 private:
  Sequence _sequence;
};

// Started by the platform map; runs until its node is hidden.
class MapItemIdleAnimation : public Component {
 public:
  void Play() { PlayAnimation(); }

 protected:
  virtual void PlayAnimation() {}
  virtual void KillAnimation() {}

 private:
  void OnDisable() override { KillAnimation(); }
};

// Crouches and hops.
class MapItemIdleJumpAnimation : public MapItemIdleAnimation {
 private:
  void PlayAnimation() override;
  void KillAnimation() override { _sequence.Kill(); }

  Sequence _sequence;
};

// These three start by themselves and loop for ever: a bob, a spin, and the pulse of the shadow beneath.
class MapItemTween : public Component {
  void OnStart() override;
};
class MapItemTweenRotate : public Component {
  void OnStart() override;
};
class MapItemShadowTween : public Component {
 public:
  // The scale that it swells to, and so the one to author.
  static constexpr float kFullScale = 0.08f;

 private:
  void OnStart() override;
};

}  // namespace App::Layer::Game
