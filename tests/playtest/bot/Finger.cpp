/*
 * Plays a queued gesture one point per call, and lifts on the call after the last point.
 */
#include "playtest/bot/Finger.h"

#include "engine/platform/Input.h"

using namespace Engine;

bool Finger::Continue() {
  if (_gesture.empty()) return _isTracing && Lift();
  _isTracing = true;
  HoldAt(_gesture.front());
  _gesture.pop_front();
  return true;
}

void Finger::HoldAt(Vec2 point) {
  IsHolding() ? Input::PostTouchMove(point) : Input::PostTouchDown(point);
  _isDown = true;
}

bool Finger::Lift() {
  _gesture.clear();
  _isDown = _isTracing = false;
  if (Input::IsTouching()) Input::PostTouchUp();
  return Input::IsTouching();
}

// Both must hold: if the touch was ended elsewhere, the next HoldAt() presses anew.
bool Finger::IsHolding() const { return _isDown && Input::IsTouching(); }
