#pragma once

#include "actor/factory/WorldActorRef.h"
#include "effect/rescue/PrisonGirlModelContainer.h"

namespace App::Layer::Game {

class GirlInPrison;
using HelpBalloon = PrisonGirlModelContainer::eHelpType;

// The battle world as the screens around a battle see it.
class ILogicWorldAccess : public virtual Trackable {
 public:
  virtual void SetCameraAsDefaultTransform() = 0;
  virtual void SetActive(bool isActive) = 0;
  virtual Node& GetTransform() const = 0;
  virtual const Actor::WorldActorRef& Actors() const = 0;
  virtual void SetActiveActorNamePlate(bool pcActive, bool friendActive, bool enemyActive) = 0;
  // Null in a world without a rescue.
  virtual Game::GirlInPrison* GirlInPrison() const = 0;
  virtual int PlatformLength() const = 0;

  // Does nothing without a prisoner.
  void SelectHelp(HelpBalloon balloon) const;
};

class ILevelUpEffectShot : public virtual Trackable {
 public:
  virtual void CauseLevelUpEffect() = 0;
};

}  // namespace App::Layer::Game
