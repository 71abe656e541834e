#pragma once

#include "actor/IJoyStick.h"

namespace App::Layer::Game::Actor {

// Turns the joystick, or the keys W, A, S and D, into a direction on the ground as the camera sees it.
class PcInputController : public Trackable {
 public:
  void Init(Node* cameraTransform, IJoyStick* joyStick);
  // Makes the joystick stop whenever this controller does.
  void ReadyExternals();
  void Reset();
  // Once in each fixed step of play.
  void Update();

  Vec2 Axis() const { return _axis; }
  bool IsEnableUpdate() const { return !PermitIsEnableUpdate || PermitIsEnableUpdate(); }

  Vec3 AxisFromCamera{0};
  // None means allowed.
  Callback<bool()> PermitIsEnableUpdate;

 private:
  Vec2 _axis{0};
  Ref<Node> _cameraTransform;
  Ref<IJoyStick> _joyStick;
};

}  // namespace App::Layer::Game::Actor
