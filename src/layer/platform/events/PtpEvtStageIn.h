// The camera flights that show a freshly built level.
#pragma once

#include "foundation/timing/CoroutineRunner.h"
#include "layer/events/EventBase.h"

namespace App::Layer::Game {
class PtPGameWorld;
}

namespace App::Layer::Game::Evt {

class StageInEvent : public TweenEvent {
 public:
  explicit StageInEvent(PtPGameWorld& world);

  // Cuts to the flight's first picture. Stepping starts the flight.
  void Play() { TweenEvent::Step(); }
  bool Step() override;
  // Plays out whatever is left, and gives the picture to the battle camera.
  void Fin() override;

 protected:
  // In front of the first platform, looking along the chain.
  Vec3 OverviewPosition() const;
  Sequence GlideToBattleCamera() const;

  PtPGameWorld& _world;
  CameraPair _cameras;

 private:
  virtual void PlaceCamera() const;
  virtual Sequence BuildFlight() const = 0;

  bool SetUp() override;
  Routine PlayStageInAnimation();

  Util::CoroutineRunner _animationRunner;
};

// From the last platform back to the first.
class PtpEvtStageIn : public StageInEvent {
 public:
  using StageInEvent::StageInEvent;

 private:
  void PlaceCamera() const override;
  Sequence BuildFlight() const override;
};

// Up to the boss of a one-platform level, who taunts.
class PtpEvtStageInFirstPlatformBoss : public StageInEvent {
 public:
  static bool Suits(const PtPGameWorld& world);
  using StageInEvent::StageInEvent;

 private:
  Sequence BuildFlight() const override;
};

}  // namespace App::Layer::Game::Evt
