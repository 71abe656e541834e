#pragma once

#include "effect/pool/EffectPool.h"
#include "engine/math/Curve.h"

namespace App::Effect {

// A coin that bounces to the ground nearby and then darts to a target.
class TrackCoin : public Component {
 public:
  static constexpr float kMoveSeconds = 1.5f;

  // `onFinish` is called on arrival; never if the target disappears or the coin is hidden first.
  void StartTrack(Node* trackTarget, Action onFinish);

  // Its height above the straight line of the drop, over 0..1.
  Curve jumpCurve;

  auto Authored() { return std::tie(jumpCurve); }

 private:
  enum class eState { Drop, Track, Fin };

  void OnUpdate() override;
  void OnDisable() override;
  void Drop();
  void Track();

  bool _enableTrack = false;
  eState _state = eState::Fin;
  float _currentSec = 0;
  Vec3 _startPosition{0};
  Vec3 _dropPosition{0};
  Ref<Node> _trackTarget;
  Action _onFinish;
};

class TrackCoinEffect : public EffectPool {
 public:
  void Shot(Vec3 startPosition, Quat startRotation, Node* trackTarget, Action onFinish);
};

}  // namespace App::Effect
