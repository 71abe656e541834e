// The ready-made tweens of UI elements. Scale and rotate them through their node (engine/tween/Tweens.h).
#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Tweens.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;
class Text;

namespace Tweens {

Tween AnchoredMove(RectTransform& rect, Vec2 to, float seconds);
// These leave the other axis alone.
Tween AnchoredMoveX(RectTransform& rect, float to, float seconds);
Tween AnchoredMoveY(RectTransform& rect, float to, float seconds);
Tween SizeDelta(RectTransform& rect, Vec2 to, float seconds);

Tween Fade(CanvasGroup& group, float to, float seconds);
Tween Fade(Graphic& graphic, float to, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween TintOutline(Text& text, Color to, float seconds);

Tween Value(Slider& slider, float to, float seconds);

}  // namespace Tweens
}  // namespace Engine
