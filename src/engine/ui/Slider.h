#pragma once

#include "engine/anim/Clip.h"
#include "engine/ui/Control.h"

namespace Engine {

// A value within a range, shown from left to right. It is a plain bar that takes no hits until made `interactable`.
class Slider final : public Control, public Animatable {
 public:
  Slider() { interactable = false; }

  float Value() const { return _value; }
  // Clamped to the range. Raises OnValueChanged when the value changes, unless `notify` is false.
  void SetValue(float value, bool notify = true);
  float NormalizedValue() const { return InverseLerp(_min, _max, _value); }
  float Min() const { return _min; }
  float Max() const { return _max; }
  // 0..1 at first.
  void SetRange(float min, float max);

  bool TakesHits() const override { return interactable; }
  void UpdateLook() override;
  bool Animates(Channel channel) const override { return channel == Channel::Value; }
  Vec4 ReadChannel(Channel) const override { return Vec4{_value}; }
  void WriteChannel(Channel, Vec4 value) override { SetValue(value.x); }

  Event<float> OnValueChanged;
  // An image that has a fill mode gets the value as its amount; anything else is stretched across its parent.
  Ref<RectTransform> fill;
  Ref<RectTransform> handle;  // anchored at the value
  bool wholeNumbers = false;

  auto Authored() {
    return std::tuple_cat(Control::Authored(), std::tie(_value, _min, _max, fill, handle, wholeNumbers));
  }

 private:
  void OnPointerDown(Vec2 position) override { OnPointerDrag(position); }
  void OnPointerDrag(Vec2 position) override;

  float _value = 0;
  float _min = 0;
  float _max = 1;
};

}  // namespace Engine
