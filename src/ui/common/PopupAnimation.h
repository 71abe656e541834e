#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "foundation/scene/ObjectItem.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI {

// How every popup comes and goes: it blocks and dims the screen behind, and scales its body in and out. The body takes
// input only while it is fully open. The latest request wins, and the one that it cuts short never reports.
class PopupAnimation {
 public:
  // Below `folder` (empty, or ending in a slash) lie "InputHider", "BG" and "Pop", each optional.
  explicit PopupAnimation(const std::string& folder)
      : _inputHider(folder + "InputHider"), _bg(folder + "BG"), _body(folder + "Pop") {}

  // During the delay the popup is invisible and blocks nothing.
  void Open(Node& popup, float delaySec = 0);
  void Close(Node& popup, Action onClosed);

  float durationSec = 0.3f;

 private:
  // Poses the popup at one end, and gives a new sequence that takes it to the other.
  Sequence Animate(Node& popup, bool opening, float delaySec);
  void SetBlocking(Node& popup, bool blocking) const;

  ObjectItem<Node> _inputHider;
  ObjectItem<CanvasGroup> _bg;
  ObjectItem<CanvasGroup> _body;
  Sequence _sequence;
};

}  // namespace App::Layer::Game::UI
