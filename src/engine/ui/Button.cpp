/*
 * Derives a button's state from whether it accepts input and whether it is pressed, then shows it.
 * The pointer handlers of Button just record the press or raise OnClick, and UpdateLook works
 * everything out again from the current state. Toggle adds a flag that flips on a click.
 */
#include "engine/ui/Button.h"

namespace Engine {

Button::State Button::CurrentState() const {
  if (!AcceptsInput()) return State::Disabled;
  return _pressed ? State::Pressed : State::Normal;
}

void Button::UpdateLook() {
  const State state = CurrentState();
  const auto pick = [state](auto normal, auto pressed, auto disabled) {
    return state == State::Normal ? normal : state == State::Pressed ? pressed : disabled;
  };
  if (tinted) tinted->stateTint = pick(colors.normal, colors.pressed, colors.disabled);

  Node* shown = pick(normalLook.Get(), pressedLook.Get(), disabledLook.Get());
  // A state without its own look uses the normal one; if that is missing too, the others are
  // hidden.
  if (!shown) shown = normalLook;
  for (Node* look : {normalLook.Get(), pressedLook.Get(), disabledLook.Get()}) {
    if (look && look->IsActiveSelf() != (look == shown)) look->SetActive(look == shown);
  }
}

void Button::OnDisable() {
  _pressed = false;
  Control::OnDisable();
}

void Button::OnPointerDown(Vec2) { _pressed = true; }

// Dragging off the button releases it, and dragging back presses it again.
void Button::OnPointerDrag(Vec2 position) { _pressed = Pointer::ReceiverAt(position) == &GetNode(); }

void Button::OnPointerUp() { _pressed = false; }

void Button::OnPointerClick() {
  if (AcceptsInput()) OnClick();
}

void Toggle::SetOn(bool on, bool notify) {
  if (on == _isOn) return;
  _isOn = on;
  UpdateLook();
  if (notify) OnValueChanged(on);
}

void Toggle::UpdateLook() {
  Button::UpdateLook();
  if (checkMark) checkMark->SetActive(_isOn);
}

void Toggle::OnPointerClick() {
  if (!AcceptsInput()) return;
  // Flipped first, so OnClick listeners see the new value.
  SetOn(!_isOn);
  OnClick();
}

}  // namespace Engine
