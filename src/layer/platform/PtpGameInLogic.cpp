/*
 * Plays the opening flight while it is in the updater: being added picks the boss or the plain
 * variant and starts it, each fixed step advances it, and removal ends it.
 */
#include "layer/platform/PtpGameInLogic.h"

#include "layer/platform/PtPGameWorld.h"

namespace App::Layer::Game {

void PtpGameInLogic::Init(PtPGameWorld& world) { _world = world; }

void PtpGameInLogic::OnAddedUpdater() {
  BaseLogic::OnAddedUpdater();
  _world->AimCameraAtPlayer();
  EndStageIn();
  if (Evt::PtpEvtStageInFirstPlatformBoss::Suits(*_world)) {
    _stageIn = std::make_unique<Evt::PtpEvtStageInFirstPlatformBoss>(*_world);
  } else {
    _stageIn = std::make_unique<Evt::PtpEvtStageIn>(*_world);
  }
  _stageIn->Play();
}

void PtpGameInLogic::OnRemovedUpdater() {
  BaseLogic::OnRemovedUpdater();
  EndStageIn();
}

void PtpGameInLogic::EndStageIn() {
  // The event is moved out first, so _stageIn is already empty while Fin runs and a second call
  // does nothing.
  if (const auto stageIn = std::move(_stageIn)) stageIn->Fin();
}

void PtpGameInLogic::ManagedFixedUpdate() {
  BaseLogic::ManagedFixedUpdate();
  if (_stageIn && !_stageIn->Step()) OnFinishLogic();
}

}  // namespace App::Layer::Game
