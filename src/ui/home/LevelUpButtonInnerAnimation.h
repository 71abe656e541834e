#pragma once

#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI::Home {

// The three loops that make one look of a level-up button ask to be pressed: the price squashes, a shine sweeps across
// and an arrow hops.
class LevelUpButtonInnerAnimation {
 public:
  // In seconds.
  struct Rhythm {
    float priceIdle;
    float priceSquash;
    float arrowIdle;
    float arrowHop;
  };
  static constexpr Rhythm kSplitRhythm{1.1f, 0.1f, 0.4f, 0.5f};
  static constexpr Rhythm kTotalRhythm{0.6f, 0.15f, 0.1f, 0.2f};

  // `root` holds "Price", "Fade/FadeImg" and "UpgradePop/Content". The delay is played once, before the first loop.
  LevelUpButtonInnerAnimation(Node& root, Rhythm rhythm, float animationDelaySec);

  // Puts everything to rest, and starts the loops from their beginning if the button can be pressed.
  void ResetAnimation(bool canPress);

 private:
  Sequence CreateBaseSequence(float idleSec) const;
  void Play();

  Ref<Node> _root;
  Ref<Node> _priceObj;
  Ref<RectTransform> _fadeMove;
  Ref<RectTransform> _upgradePopContent;
  Rhythm _rhythm;
  float _animationDelaySec;

  Sequence _priceScale;
  Sequence _fade;
  Sequence _upgradePop;
};

}  // namespace App::Layer::Game::UI::Home
