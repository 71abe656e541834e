#pragma once

#include <memory>

#include "layer/BaseLogic.h"
#include "layer/platform/events/PtpEvtStageIn.h"

namespace App::Layer::Game {

// The camera flight over a new level, before its home screen.
class PtpGameInLogic : public BaseLogic {
 public:
  void Init(PtPGameWorld& world);

  void OnAddedUpdater() override;
  void OnRemovedUpdater() override;
  void ManagedFixedUpdate() override;

  // In every step after the flight, until the logic is removed.
  Action OnFinishLogic;

 private:
  void EndStageIn();

  Ref<PtPGameWorld> _world;
  std::unique_ptr<Evt::StageInEvent> _stageIn;
};

}  // namespace App::Layer::Game
