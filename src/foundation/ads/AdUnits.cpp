/*
 * Connects the ad network's events to the flags and waiters behind each kind of ad. Init registers
 * the listeners and then starts the first load. For a full-screen ad, Play hands Request a
 * function that starts the show if an ad is there, and later events reach the waiter through
 * ToWaiter. Once there is a result, the ad is made ready for the next request before the caller
 * hears of it.
 */
#include "foundation/ads/AdUnits.h"

#include <algorithm>

#include "foundation/publisher/MirelHelper.h"
#include "foundation/remote/GARemoteParamModel.h"
#include "services/Services.h"

namespace App::Ad {
namespace {

using Services::Ads;

// A failure outweighs a reward, which outweighs a mere close.
eResultState ResultCalc(const std::vector<eResultState>& reported, eResultState whenOnlyClosed) {
  for (eResultState result : {eResultState::Fail, eResultState::Rewarded}) {
    if (std::ranges::count(reported, result) > 0) return result;
  }
  // Nothing but the close was reported: this is Skip for a rewarded video and Rewarded for an
  // interstitial.
  return whenOnlyClosed;
}

}  // namespace

void FullScreenAd::Request(Callback<bool()> tryShow, ResultCallback callback) {
  // The waiter itself would queue a callback made during a show and give it that show's result, so
  // a second request is turned away here.
  if (_waitResultAd.CurrentState() != WaitResultAd::eState::Ready) return callback(eResultState::Fail);
  const auto onResult = [this, callback = std::move(callback)](eResultState result) {
    // Comes first so that the callback may make a new request at once. It empties the waiter's
    // list of callbacks, but this one lives on in the copy that Complete walks.
    _waitResultAd.ResetOnceResult();
    OnResult();
    callback(result);
  };
  _waitResultAd.Play(onResult, std::move(tryShow));
}

Action FullScreenAd::ToWaiter(void (WaitResultAd::*event)()) {
  return [self = Ref(this), event] { (self->_waitResultAd.*event)(); };
}

void RewardAd::Init() {
  _waitResultAd.Init();
  _waitResultAd.ResultCalcFunc = [](const auto& reported) { return ResultCalc(reported, eResultState::Skip); };
  auto& events = Ads().rewarded;
  events.availabilityChanged.Add([self = Ref(this)](bool available) { self->_available = available; });
  events.closed.Add(ToWaiter(&WaitResultAd::RewardedVideoAdClosedEvent));
  events.earned.Add(ToWaiter(&WaitResultAd::RewardedVideoAdRewardedEvent));
  events.showFailed.Add(ToWaiter(&WaitResultAd::RewardedVideoAdShowFailedEvent));
  Ads().LoadRewarded();
}

void RewardAd::Play(std::string placement, ResultCallback callback) {
  const auto tryShow = [this, placement = std::move(placement)] {
    if (!_available) return false;
    Ads().ShowRewarded(placement);
    return true;
  };
  Request(tryShow, std::move(callback));
}

void InterstitialAd::Init() {
  _waitResultAd.Init();
  // No late reward is expected here, so the first update of the wait completes the request.
  _waitResultAd.MaxWaitResultCount = 0;
  _waitResultAd.ResultCalcFunc = [](const auto& reported) { return ResultCalc(reported, eResultState::Rewarded); };
  auto& events = Ads().interstitial;
  events.ready.Add([self = Ref(this)] { self->_availableLoaded = true; });
  events.loadFailed.Add([self = Ref(this)] { self->_availableLoaded = false; });
  events.closed.Add(ToWaiter(&WaitResultAd::RewardedVideoAdClosedEvent));
  events.showFailed.Add(ToWaiter(&WaitResultAd::RewardedVideoAdShowFailedEvent));
  Load();
}

bool InterstitialAd::Available() const {
  return _availableLoaded && MirelHelper::CanShowInterstitial() &&
         !Layer::Game::GARemoteParamModel::IsBlockInterstitial();
}

void InterstitialAd::Play(ResultCallback callback) {
  const auto tryShow = [this] {
    if (!_availableLoaded) return false;
    Ads().ShowInterstitial();
    return true;
  };
  Request(tryShow, std::move(callback));
}

// Also runs after a failed result, so playing with nothing loaded asks for a new load.
void InterstitialAd::Load() {
  // Cleared before the request, so that a ready event raised inside the call would not be
  // overwritten.
  _availableLoaded = false;
  Ads().LoadInterstitial();
}

void BannerAd::Init() {
  Ads().banner.loaded.Add([self = Ref(this)] { self->OnLoaded(); });
  Ads().banner.loadFailed.Add([self = Ref(this)] { self->Loadedbanner = false; });
  Ads().LoadBanner();
}

void BannerAd::OnLoaded() {
  Loadedbanner = true;
  // The wish may have changed while the banner was loading.
  if (!IsShowing) Ads().HideBanner();
}

}  // namespace App::Ad
