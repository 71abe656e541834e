/*
 * Answers ad requests from the "ads" setting alone. A load only queues an answer through
 * AnswerLater and keeps no ad, so a show looks at the setting again and does not ask whether a
 * load came first. A full-screen show opens an AdCard, whose callbacks raise the events that game
 * code listens to. The queued answers and the card callbacks hold `this`, so the network must
 * outlive them.
 */
#include "services/local/LocalAdNetwork.h"

#include <fmt/core.h>

#include "services/local/Activity.h"
#include "services/local/AdViews.h"
#include "services/local/Screens.h"
#include "services/local/ServiceSettings.h"

namespace App::Services {

using namespace Engine;

namespace {

constexpr float kRewardedSeconds = 5;
constexpr float kInterstitialSeconds = 2;

// True for Fill and for Fail. With Fail a load succeeds and the show that follows is the step that
// fails, which lets that path be tried out.
bool CanLoad() { return ServiceSettings::Current().ads != ServiceSettings::AdSupply::None; }
bool CanShow() { return ServiceSettings::Current().ads == ServiceSettings::AdSupply::Fill; }

void Tell(std::string_view what, const Event<>& event) {
  Announce(Activity::Ad, what);
  event();
}

}  // namespace

void LocalAdNetwork::LoadRewarded() {
  AnswerLater([this] { rewarded.availabilityChanged(CanLoad()); });
}

void LocalAdNetwork::ShowRewarded(std::string_view placement) {
  if (!CanShow()) return Tell(fmt::format("rewarded failed {}", placement), rewarded.showFailed);
  Announce(Activity::Ad, fmt::format("rewarded shown {}", placement));
  // Both kinds of card take their turn from one counter, so a rewarded card with turn 0 is
  // followed by an interstitial with turn 1. A failed show returns earlier and uses up no turn.
  ModalScreen::Open<AdCard>(Screens::kRewardedAd)
      .Play({.turn = _cardsShown++,
             .seconds = kRewardedSeconds,
             .canCloseEarly = true,
             .onWatched = [this] { Tell("rewarded earned", rewarded.earned); },
             .onClosed = [this] { Tell("rewarded closed", rewarded.closed); }});
}

void LocalAdNetwork::LoadInterstitial() {
  AnswerLater([this] { CanLoad() ? interstitial.ready() : interstitial.loadFailed(); });
}

void LocalAdNetwork::ShowInterstitial() {
  if (!CanShow()) return Tell("interstitial failed", interstitial.showFailed);
  Announce(Activity::Ad, "interstitial shown");
  ModalScreen::Open<AdCard>(Screens::kInterstitialAd)
      .Play({.turn = _cardsShown++, .seconds = kInterstitialSeconds, .onClosed = [this] {
               Tell("interstitial closed", interstitial.closed);
             }});
}

void LocalAdNetwork::LoadBanner() {
  // A banner has no separate show request, so loading it is also showing it. That is why CanShow
  // decides here: Fail gives loadFailed, where the other two kinds would still load.
  AnswerLater([this] { CanShow() ? ShowBanner() : banner.loadFailed(); });
}

void LocalAdNetwork::HideBanner() {
  if (_bannerView) _bannerView->DestroyNow();
}

void LocalAdNetwork::ShowBanner() {
  // The old strip goes first, so a repeated load leaves one strip and not two. The listeners hear
  // `loaded` only once the new one exists.
  HideBanner();
  _bannerView = Templates::Instantiate(Screens::kBannerAd, Scenes::Persistent());
  _bannerView->Add<AdBanner>();
  Tell("banner shown", banner.loaded);
}

}  // namespace App::Services
