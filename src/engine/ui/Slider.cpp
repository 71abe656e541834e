/*
 * Keeps a value within a range and shows it by moving a fill and a handle. Presses, drags and
 * animation all end in SetValue, which returns early when nothing changes and otherwise updates
 * the look before it raises the event, so listeners find the bar up to date.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"

namespace Engine {
namespace {

void SpanHorizontally(RectTransform& rect, float from, float to) {
  if (rect.AnchorMin().x == from && rect.AnchorMax().x == to) return;
  rect.SetAnchors({from, rect.AnchorMin().y}, {to, rect.AnchorMax().y});
}

}  // namespace

void Slider::SetValue(float value, bool notify) {
  value = std::clamp(wholeNumbers ? std::round(value) : value, _min, _max);
  if (value == _value) return;
  _value = value;
  UpdateLook();
  if (notify) OnValueChanged(value);
}

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = std::max(min, max);
  // Clamps the present value to the new range. If it still fits, SetValue returns early and the
  // bar moves at the next UpdateLook.
  SetValue(_value);
}

void Slider::UpdateLook() {
  const float share = NormalizedValue();
  if (handle) SpanHorizontally(*handle, share, share);
  if (!fill) return;
  if (auto* image = fill->GetNode().Get<Image>(); image && image->fill != Image::Fill::Whole) {
    image->fillAmount = share;
  } else {
    SpanHorizontally(*fill, 0, share);
  }
}

void Slider::OnPointerDrag(Vec2 position) {
  if (!AcceptsInput()) return;
  const RectTransform& track = handle && handle->Parent() ? *handle->Parent() : GetRect();
  const Rect rect = track.LocalRect();
  SetValue(Lerp(_min, _max, InverseLerp(rect.x, rect.Max().x, track.ScreenToLocal(position).x)));
}

}  // namespace Engine
