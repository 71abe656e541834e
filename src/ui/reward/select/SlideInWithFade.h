#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Prelude.h"

namespace App::Layer::Game {

// Flies its element into place, turning as it comes, in step with the fade of the canvas group above it.
class SlideInWithFade : public Component {
 public:
  // Where it is while the group is invisible.
  Vec2 offset{0};
  float tiltDegrees = 0;

  auto Authored() { return std::tie(offset, tiltDegrees); }

 private:
  void OnLateUpdate() override {
    const float away = 1 - GetNode().GetInParents<CanvasGroup>()->alpha;
    RectTransform::Of(GetNode()).SetAnchoredPosition(offset * away);
    GetNode().SetLocalEuler({0, 0, tiltDegrees * away});
  }
};

}  // namespace App::Layer::Game
