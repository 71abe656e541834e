#pragma once

#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace App::Layer::Game::Actor {

// The badge that pops up over a fighter who has picked up an item, bobs there and sinks back.
class ActorItemGet {
 public:
  // Without a target nothing happens.
  void Init(Node* target) { _transform = target; }
  void Play();
  void Stop();
  // Leaves the badge where it is.
  void ClearSequence() { _sequence.Kill(); }
  bool IsPlaying() const { return _sequence.IsActive(); }

 private:
  Ref<Node> _transform;
  Sequence _sequence;
};

}  // namespace App::Layer::Game::Actor
