#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// The tint of a button's graphic in each of its states.
struct ColorBlock {
  Color normal;
  Color pressed{0.8f, 0.8f, 0.8f, 1};
  Color disabled{0.8f, 0.8f, 0.8f, 0.5f};

  bool operator==(const ColorBlock&) const = default;
};

// Shows its state through three objects of which one is active, through a tint, or both.
class Button : public Control {
 public:
  enum class State { Normal, Pressed, Disabled };

  State CurrentState() const;
  void UpdateLook() override;

  // A press and release on the button while it accepts input. Clones start without listeners.
  Event<> OnClick;

  Ref<Node> normalLook;
  Ref<Node> pressedLook;
  Ref<Node> disabledLook;
  Ref<Graphic> tinted;
  ColorBlock colors;

  auto Authored() {
    return std::tuple_cat(Control::Authored(), std::tie(normalLook, pressedLook, disabledLook, tinted, colors));
  }

 protected:
  void OnDisable() override;
  void OnPointerDown(Vec2 position) override;
  void OnPointerDrag(Vec2 position) override;
  void OnPointerUp() override;
  void OnPointerClick() override;

 private:
  bool _pressed = false;
};

// A button that flips a flag.
class Toggle final : public Button {
 public:
  bool IsOn() const { return _isOn; }
  // Raises OnValueChanged when the value changes, unless `notify` is false.
  void SetOn(bool on, bool notify = true);
  void UpdateLook() override;

  Event<bool> OnValueChanged;
  Ref<Node> checkMark;  // shown while on

  auto Authored() { return std::tuple_cat(Button::Authored(), std::tie(_isOn, checkMark)); }

 private:
  void OnPointerClick() override;

  bool _isOn = false;
};

}  // namespace Engine
