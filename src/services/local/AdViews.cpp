/*
 * Draws the local stand-up ad card and the banner. Play stores the showing and sets the countdown,
 * OnUpdate runs it down, and Refresh derives the whole look of the card from the seconds left. The
 * banner keeps no state: it works out its product from the clock and reserves its height on the
 * screen while enabled.
 */
#include "services/local/AdViews.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace App::Services {

using namespace Engine;

namespace {

constexpr const char* kClosePath = "Close";
constexpr const char* kTimerPath = "Timer";
constexpr const char* kSecondsPath = "Timer/Seconds";
constexpr const char* kRingPath = "Timer/Ring";
constexpr const char* kWaitingPath = "Waiting";
constexpr const char* kFinishedPath = "Finished";
constexpr const char* kProductsPath = "Products";
constexpr const char* kBarPath = "Bar";

constexpr float kBannerTurnSeconds = 45;

void ShowProduct(const Node& products, int turn) {
  const int count = products.ChildCount();
  // With 3 products, turn 7 shows index 1. Without products the loop body never runs, so there is
  // no division by zero.
  for (int index = 0; index < count; ++index) products.Child(index).SetActive(index == turn % count);
}

}  // namespace

void AdCard::Play(Showing showing) {
  _showing = std::move(showing);
  _secondsLeft = _showing.seconds;
  ShowProduct(GetNode().Require(kProductsPath), _showing.turn);
  DismissWith(kClosePath, _showing.onClosed);
  Refresh();
}

void AdCard::OnUpdate() {
  ModalScreen::OnUpdate();
  // Once the count has reached 0 this returns early, so onWatched runs once for a showing.
  if (!IsOpen() || _secondsLeft <= 0) return;
  // Unscaled time keeps the countdown going when game time is slowed or stopped.
  _secondsLeft = std::max(_secondsLeft - Time::UnscaledDelta(), 0.f);
  Refresh();
  if (_secondsLeft <= 0) _showing.onWatched();
}

void AdCard::Refresh() {
  const Node& card = GetNode();
  const bool isOver = _secondsLeft <= 0;
  card.Require(kClosePath).SetActive(isOver || _showing.canCloseEarly);
  card.Require(kFinishedPath).SetActive(isOver);
  card.Require(kWaitingPath).SetActive(!isOver);
  card.Require(kTimerPath).SetActive(!isOver);
  // Rounded up, so 4.2 s reads as 5 and 0 is reached only at the very end.
  Ref(card.Require(kSecondsPath).Get<Text>())->text = std::to_string(static_cast<int>(std::ceil(_secondsLeft)));
  Ref(card.Require(kRingPath).Get<Image>())->fillAmount = InverseLerp(0, _showing.seconds, _secondsLeft);
}

void AdBanner::OnUpdate() {
  Node& bar = GetNode().Require(kBarPath);
  // At 100 s this is turn 2, the third product.
  ShowProduct(bar.Require(kProductsPath), static_cast<int>(Time::Now() / kBannerTurnSeconds));
  // The inset is a fraction of the screen's height, hence the check against dividing by zero.
  if (Screen::Height() > 0) Screen::SetBottomInset(RectTransform::Of(bar).ScreenRect().height / Screen::Size().y);
}

void AdBanner::OnDisable() { Screen::SetBottomInset(0); }

}  // namespace App::Services
