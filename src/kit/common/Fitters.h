#pragma once

#include "engine/ui/Graphic.h"
#include "foundation/Prelude.h"

namespace App::VeskCollecting::Common {

// Draws nothing and takes clicks.
using VeskCollecting_ClickDetector = HitArea;

// Anchors its node to the kit's safe area, which is the whole screen: the kit's screens cover the ad banner.
class VeskCollecting_SimpeSafeArea : public Component {
 private:
  void OnUpdate() override;

  Vec2 _lastScreenSize{0};
};

// On a screen wider than 9:16, shrinks a stretched node to that width. Over a few frames it grows its rectangle until
// it is as tall as its parent again.
class VeskCollecting_SimpleInnerArea : public Component {
 private:
  void OnLateUpdate() override;
};

}  // namespace App::VeskCollecting::Common
