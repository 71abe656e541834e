#pragma once

#include <optional>

#include "engine/tween/Tween.h"
#include "ui/common/AdButtonAnimation.h"
#include "ui/common/AnimationButtonAccess.h"
#include "ui/common/UiTypes.h"
#include "ui/reward/percent/PercentBonusRequests.h"

namespace App::Layer::Game {

// The buttons under the prize gauge. One offer is up at a time.
class PercentBonusButtons {
 public:
  enum class Offer { None, AddPercent, TakePrize, Next };

  // A tap: the sound that suits it, and what it asks for.
  using TapHandler = Callback<void(std::string_view sound, Action PercentBonusRequests::*request)>;

  // `animated` buttons pop in, and those of ads then pulse.
  void Init(Node& view, bool animated, const TapHandler& onTap);
  void SetPercentUpLabel(int percent);
  void Show(Offer offer);
  // Takes both ad offers down. The next button stays until its screen goes.
  void HideAdOffers();
  // Once an update pass.
  void FollowAdAvailability();

 private:
  // A rewarded ad and the choice that declines it.
  struct AdOffer {
    Ref<Button> accept;
    Ref<Button> decline;
    std::optional<UI::AdButtonAnimation> animation;

    void Show(bool shown);
  };

  void ShowNext(bool shown);

  AdOffer _addPercent;
  AdOffer _takePrize;
  Ref<Button> _next;
  UI::AnimationButtonAccess _adPercentUpAccess;
  Sequence _nextBtnAnimation;
  bool _animated = false;
};

}  // namespace App::Layer::Game
