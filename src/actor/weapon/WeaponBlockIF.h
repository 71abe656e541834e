#pragma once

#include <optional>

#include "foundation/Prelude.h"

namespace App::Layer::Game::Actor {

// How a piece, a tip or a body reaches the fighter that it belongs to.
class WeaponBlockIF : public virtual Trackable {
 public:
  virtual float GetPower() const { return 1; }
  virtual float GetCriticalPoer() const { return 1; }
  virtual float GetDefence() const { return 0; }
  // What this fighter's hits do to their victim's down gauge; none counts as 1.
  virtual std::optional<float> GetDownHpAmp() const { return std::nullopt; }
  virtual Vec3 GetPos() const { return kZero; }

  // The fighter was struck.
  virtual void KnockBack(Vec3 /*v*/, Vec3 /*pos*/, bool /*critical*/, std::optional<float> /*downHpAmp*/) {}
  // The fighter struck someone.
  virtual void DoesKnockBack(Vec3 /*v*/, Vec3 /*pos*/, bool /*critical*/, std::optional<float> /*downHpAmp*/) {}
};

}  // namespace App::Layer::Game::Actor
