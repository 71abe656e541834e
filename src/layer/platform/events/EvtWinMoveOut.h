#pragma once

#include "actor/controller/PCController.h"
#include "layer/events/EventBase.h"

namespace App::Layer::Game::Evt {

// The winner jumps up and out of the picture.
class EvtWinMoveOut : public TweenEvent {
 public:
  EvtWinMoveOut(Actor::PCController* pcController, Node& eventCamera)
      : _pcController(pcController), _eventCamera(eventCamera) {}

 private:
  bool SetUp() override;

  Ref<Actor::PCController> _pcController;
  Ref<Node> _eventCamera;
};

}  // namespace App::Layer::Game::Evt
