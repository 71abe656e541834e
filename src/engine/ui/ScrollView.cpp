/*
 * While the finger is down, each drag moves the content by the finger's travel and notes the
 * speed; after release, UpdateLook goes on at that speed and lets it fade. Both go through
 * ScrollBy, the one place that clamps the offset.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr float kSpeedLeftAfterOneSecond = 0.05f;

}  // namespace

void ScrollView::UpdateLook() {
  if (_held) return;
  // Also at rest, since the content may have become shorter.
  ScrollBy(_speed * Time::UnscaledDelta());
  // A power of the frame time makes the fading independent of the frame rate: two frames of half a
  // second leave 5%, as one of a second does.
  _speed *= std::pow(kSpeedLeftAfterOneSecond, Time::UnscaledDelta());
  if (std::abs(_speed) < 1) _speed = 0;
}

void ScrollView::OnDisable() {
  _held = false;
  _speed = 0;
  Control::OnDisable();
}

void ScrollView::OnPointerDown(Vec2 position) {
  _held = AcceptsInput();
  _speed = 0;
  _fingerY = GetRect().ScreenToLocal(position).y;
}

void ScrollView::OnPointerDrag(Vec2 position) {
  if (!_held) return;
  const float y = GetRect().ScreenToLocal(position).y;
  const float distance = y - std::exchange(_fingerY, y);
  ScrollBy(distance);
  if (Time::UnscaledDelta() > 0) _speed = distance / Time::UnscaledDelta();
}

void ScrollView::ScrollBy(float distance) {
  if (!content || !content->Parent()) return;
  const float hidden = std::max(0.f, content->Size().y - content->Parent()->Size().y);
  content->SetAnchoredY(std::clamp(content->AnchoredPosition().y + distance, 0.f, hidden));
}

}  // namespace Engine
