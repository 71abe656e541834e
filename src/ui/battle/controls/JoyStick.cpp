/*
 * Turns the touch position into an axis no longer than 1. The pointer events only set the pressed
 * flag, and the fixed step clears it when the touch ends, so a finger may leave the pad and still
 * steer.
 */
#include "ui/battle/controls/JoyStick.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace App::Layer::Game::UI::Game {

void JoyStick::OnCreate() {
  const auto grab = [this] {
    if (IsEnableUpdate() && Input::IsTouching()) _isPressing = true;
  };
  PointerHooks& hooks = ObjectItem<PointerHooks>().Require(this);
  hooks.OnDown.Add(grab);
  hooks.OnEnter.Add(grab);
}

void JoyStick::ManagedFixedUpdate() {
  ManagedMonoUpdaterWithUpdater::ManagedFixedUpdate();
  if (!Input::IsTouching()) _isPressing = false;
  // While updates are barred the axis and the thumb keep their last values, though a release is
  // still noticed above.
  if (!IsEnableUpdate()) return;

  const RectTransform& base = pad.Require(this);
  const float radius = std::max(base.Size().x, base.Size().y) / 2;
  const Vec2 point = _isPressing ? base.ScreenToLocal(Input::TouchPosition()) : Vec2{0};
  // With a radius of 100, (30, 40) gives (0.3, 0.4) and (300, 400) gives (0.6, 0.8). A radius of 0
  // takes the first branch and is never divided by.
  _axis = Length(point) >= radius ? Normalized(point) : point / radius;
  thumb.Require(this).SetAnchoredPosition(_axis * radius);
}

}  // namespace App::Layer::Game::UI::Game
