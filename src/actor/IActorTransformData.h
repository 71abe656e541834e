#pragma once

#include "foundation/Prelude.h"

namespace App::Layer::Game::Actor {

// What cameras and flight arcs need of a fighter: one node places and scales it, another turns it.
class IActorTransformData : public virtual Trackable {
 public:
  virtual Node& TransformForPosition() const = 0;
  virtual Node& TransformForRotation() const = 0;
};

}  // namespace App::Layer::Game::Actor
