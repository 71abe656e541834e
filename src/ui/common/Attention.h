// The endless motions that draw the eye to a control.
#pragma once

#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI {

namespace ExclamationTween {
// Bobs a notification badge until `link` is destroyed.
Sequence Tween(RectTransform& content, const Node& link);
}  // namespace ExclamationTween

// Swells a button once a second, until the result is killed.
Sequence StartAttentionPulse(Node& button);

}  // namespace App::Layer::Game::UI
