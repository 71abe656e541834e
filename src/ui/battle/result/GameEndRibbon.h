#pragma once

#include "engine/tween/Tween.h"
#include "foundation/scene/ObjectItem.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI {

// A result ribbon that drops in from above, after which the scene behind it dims.
class GameEndRibbon : public Component {
 protected:
  static constexpr float kBgDelaySec = 0.3f;

  // Ends the last show and starts another with the drop. The caller may append to it.
  Sequence StartShow(float bgDelaySec);

  ObjectItem<RectTransform> _objRibbonBG{"Ribbon/BG"};

 private:
  ObjectItem<CanvasGroup> _objBg{"BG"};
  ObjectItem<RectTransform> _objRibbon{"Ribbon/Ribbon"};
  Sequence _startSequence;
};

class GameEndLoseUI : public GameEndRibbon {
 public:
  void SetUp() { StartShow(kBgDelaySec); }
};

}  // namespace App::Layer::Game::UI
