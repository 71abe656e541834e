#pragma once

#include "foundation/Prelude.h"

namespace App::Layer::Game::Actor {

// The effects that a fighter asks its battle for. Positions are in world space.
class IActorEffectCause : public virtual Trackable {
 public:
  virtual void ShotHit(Vec3 startPosition, Quat startRotation) = 0;
  virtual void ShotCritical(Vec3 startPosition, Quat startRotation) = 0;
  virtual void ShotShockWave(Vec3 pos, Vec3 dir) = 0;
};

}  // namespace App::Layer::Game::Actor
