/*
 * Reads the stick, lets held keys override it axis by axis, and turns the result by the camera's
 * heading. While updates are not permitted, both axes keep their last values until Reset.
 */
#include "actor/PcInputController.h"

#include "engine/platform/Input.h"

namespace App::Layer::Game::Actor {

void PcInputController::Init(Node* cameraTransform, IJoyStick* joyStick) {
  _cameraTransform = cameraTransform;
  _joyStick = joyStick;
}

void PcInputController::ReadyExternals() {
  if (!_joyStick) return;
  // The Ref lets the joystick outlive this controller: once it is gone, the answer is yes.
  _joyStick->PermitIsEnableUpdate = [self = Ref(this)] { return !self || self->IsEnableUpdate(); };
}

void PcInputController::Reset() {
  _axis = Vec2{0};
  AxisFromCamera = kZero;
}

void PcInputController::Update() {
  if (!IsEnableUpdate()) return;
  _axis = _joyStick ? _joyStick->Axis() : Vec2{0};
  // Of two opposite keys, the later one here wins.
  if (Input::IsKeyHeld("S")) _axis.y = -1;
  if (Input::IsKeyHeld("W")) _axis.y = 1;
  if (Input::IsKeyHeld("D")) _axis.x = 1;
  if (Input::IsKeyHeld("A")) _axis.x = -1;

  if (!_cameraTransform) return;
  // Taking the heading alone keeps the direction level, however far the camera tilts.
  const float heading = ToEuler(_cameraTransform->Rotation()).y;
  AxisFromCamera = AngleAxis(heading, kUp) * Vec3{_axis.x, 0, _axis.y};
}

}  // namespace App::Layer::Game::Actor
