// The result shots, in which the winners dance while the owner's timeline opens the result screens.
#pragma once

#include <vector>

#include "actor/controller/BaseCharController.h"
#include "layer/events/EventBase.h"

namespace App::Layer::Game {

class DanceEvent : public EventBase {
 public:
  // Facing the result cameras.
  static Quat charRotation() { return Euler(0, 180, 0); }

  // Call once the fields are filled.
  void Init();
  bool Step() override;

  CameraPair cameras;
  std::vector<Ref<Actor::BaseCharController>> dance_target_chars;
  Ref<Actor::BaseCharController> target_char;  // where the shot is taken
  Callback<void(int step)> callback_action;    // gets 1, 2, 3 ...
  int maxCallbackActionCount = 0;              // 0: no end

 private:
  virtual void StartDance(Actor::BaseCharController& dancer) = 0;

  int _stateCnt = 0;
};

// The arena's, for either side.
class EventDanceCharV6 : public DanceEvent {
  void StartDance(Actor::BaseCharController& dancer) override { dancer.AnimDance04(); }
};

class EventWinDanceChar : public DanceEvent {
  void StartDance(Actor::BaseCharController& dancer) override;
};

class EventLoseDanceChar : public DanceEvent {
  void StartDance(Actor::BaseCharController& dancer) override;
};

}  // namespace App::Layer::Game
