/*
 * Builds tweens for UI elements, mostly by handing a getter and a setter of the target to the
 * generic Property. Colours have their own version of Field, which mixes from the colour it finds
 * at the start to the one asked for.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Engine::Tweens {
namespace {

template <class Target>
Tween Field(Target& target, float Target::*field, float to, float seconds) {
  return Property(target, to, seconds, field, [field](Target& object, float value) { object.*field = value; });
}

template <class Target>
Tween Field(Target& target, Color Target::*field, Color to, float seconds) {
  // The outer function reads the present colour when it is called, not when the tween is made.
  // Both functions hold the target by reference, so it must still exist whenever they run.
  return Tween(&target, seconds, [&target, field, to]() -> Tween::Apply {
    return [&target, field, to, from = target.*field](float share) {
      // The last step sets the exact target, free of rounding in the mix.
      target.*field = share == 1 ? to : Mix(from, to, share);
    };
  });
}

}  // namespace

Tween AnchoredMove(RectTransform& rect, Vec2 to, float seconds) {
  return Property(rect, to, seconds, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

Tween AnchoredMoveX(RectTransform& rect, float to, float seconds) {
  const auto get = [](const RectTransform& moved) { return moved.AnchoredPosition().x; };
  return Property(rect, to, seconds, get, &RectTransform::SetAnchoredX);
}

Tween AnchoredMoveY(RectTransform& rect, float to, float seconds) {
  const auto get = [](const RectTransform& moved) { return moved.AnchoredPosition().y; };
  return Property(rect, to, seconds, get, &RectTransform::SetAnchoredY);
}

Tween SizeDelta(RectTransform& rect, Vec2 to, float seconds) {
  return Property(rect, to, seconds, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

Tween Fade(CanvasGroup& group, float to, float seconds) { return Field(group, &CanvasGroup::alpha, to, seconds); }

Tween Fade(Graphic& graphic, float to, float seconds) {
  const auto get = [](const Graphic& faded) { return faded.color.a; };
  return Property(graphic, to, seconds, get, [](Graphic& faded, float alpha) { faded.color.a = alpha; });
}

// Writes alpha along with the rest, so it competes with a Fade on the same graphic.
Tween Tint(Graphic& graphic, Color to, float seconds) { return Field<Graphic>(graphic, &Graphic::color, to, seconds); }

Tween TintOutline(Text& text, Color to, float seconds) { return Field(text, &Text::outlineColor, to, seconds); }

Tween Value(Slider& slider, float to, float seconds) {
  // The lambda is needed because a pointer to SetValue would lose its default argument. Each
  // change raises OnValueChanged.
  return Property(slider, to, seconds, &Slider::Value, [](Slider& moved, float value) { moved.SetValue(value); });
}

}  // namespace Engine::Tweens
