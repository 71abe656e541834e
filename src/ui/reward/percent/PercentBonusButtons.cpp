/*
 * Wires the buttons of the gauge screen to one tap handler and switches between the offers they
 * make up. Each tap passes on a sound and a pointer to the request member, so the owner decides
 * whether and when to raise it. Show drives both ad offers and the next button from a single
 * value, while FollowAdAvailability keeps the ad buttons up to date between those calls. Init must
 * run before the rest, because it fills in the button references.
 */
#include "ui/reward/percent/PercentBonusButtons.h"

#include "engine/ui/Button.h"
#include "foundation/motion/TweenTemplate.h"
#include "ui/common/AdAvailability.h"

namespace App::Layer::Game {
namespace {

constexpr const char* kNextPath = "Canvas/NextButton";
constexpr const char* kPlainGetPath = "Canvas/GetButton";
constexpr const char* kTakePrizePath = "Canvas/AdGetButton";
constexpr const char* kDeclinePrizePath = "Canvas/NoThanksGet";
constexpr const char* kAddPercentPath = "Canvas/AdPercentAddButton";
constexpr const char* kDeclinePercentPath = "Canvas/NoThanksAdPercentAdd";
constexpr const char* kPercentUpTextPath = "PercentBonusAdPercentAddBtnInner/ContentText";

}  // namespace

void PercentBonusButtons::Init(Node& view, bool animated, const TapHandler& onTap) {
  using Requests = PercentBonusRequests;
  const auto wire = [&](const char* path, std::string_view sound, Action Requests::*request) -> Button& {
    Button& button = ObjectItem<Button>(path).Require(view);
    // The handler is copied into the click callback, as Init's parameter may be gone by the time
    // of a tap. The sound is copied as a view, so it must be text that outlives the button, such
    // as these literals.
    button.OnClick.Add([=] { onTap(sound, request); });
    return button;
  };
  _next = wire(kNextPath, "15_tap", &Requests::OnRequestEnd);
  wire(kPlainGetPath, "15_tap", &Requests::OnRequestGet).GetNode().SetActive(false);
  _takePrize.accept = wire(kTakePrizePath, "15_tap", &Requests::OnRequestGetAd);
  _takePrize.decline = wire(kDeclinePrizePath, "20_cancel", &Requests::OnRequestGetAdNoThanks);
  _addPercent.accept = wire(kAddPercentPath, "15_tap", &Requests::OnRequestPercentUpAd);
  _addPercent.decline = wire(kDeclinePercentPath, "20_cancel", &Requests::OnRequestPercentUpAdNoThanks);
  _adPercentUpAccess.Init(*_addPercent.accept);

  _animated = animated;
  if (!animated) return;
  // Without this step the optional stays empty, which is how AdOffer::Show knows to switch the
  // buttons without animation.
  for (AdOffer* offer : {&_addPercent, &_takePrize}) offer->animation.emplace(*offer->accept);
}

void PercentBonusButtons::SetPercentUpLabel(int percent) {
  _adPercentUpAccess.SetText(kPercentUpTextPath, fmt::format("+{}%", percent));
}

void PercentBonusButtons::Show(Offer offer) {
  _addPercent.Show(offer == Offer::AddPercent);
  _takePrize.Show(offer == Offer::TakePrize);
  ShowNext(offer == Offer::Next);
}

void PercentBonusButtons::HideAdOffers() {
  _addPercent.Show(false);
  _takePrize.Show(false);
}

void PercentBonusButtons::FollowAdAvailability() {
  for (AdOffer* offer : {&_addPercent, &_takePrize}) UI::FollowAdAvailability(*offer->accept, offer->animation);
}

void PercentBonusButtons::ShowNext(bool shown) {
  _nextBtnAnimation.Kill();
  // A pop that was killed halfway may leave the button at a partial scale, so full size is
  // restored before it is shown or popped in again.
  Node& next = _next->GetNode().SetLocalScale(1).SetActive(shown);
  if (shown && _animated) _nextBtnAnimation = TweenTemplate::PopIn(next, true);
}

void PercentBonusButtons::AdOffer::Show(bool shown) {
  // Readiness is read afresh at each showing, so the button does not appear with the state of an
  // earlier offer.
  accept->interactable = UI::IsRewardAdReady();
  accept->GetNode().SetActive(shown);
  decline->GetNode().SetActive(shown);
  if (animation) shown ? animation->Pop() : animation->KillAnimations();
}

}  // namespace App::Layer::Game
