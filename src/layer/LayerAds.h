#pragma once

#include "foundation/ads/AdSingleton.h"

namespace App::Layer::Game {

// A scene layer's ad requests. Each ends in one answer: true when the ad was watched.
class LayerAds {
 public:
  using Placement = Ad::AdSingleton::eRewardPlacement;
  using Answer = Callback<void(bool watched)>;
  // Whether the layer's logics ignore the player until the answer comes.
  enum class Lock { No, Yes };

  static bool HasRewardAd() { return Ad::AdSingleton::Instance()->IsAvailableRewardAd(); }

  void ShowRewardAd(Placement placement, Lock lock, Answer answer) const {
    Ad::AdSingleton::Instance()->ShowRewardAd(placement, Await(lock, std::move(answer)));
  }
  // One that is not ready counts as watched.
  void ShowInterstitialAd(Lock lock, Answer answer) const {
    Ad::AdSingleton& ads = *Ad::AdSingleton::Instance();
    const Ad::ResultCallback onResult = Await(lock, std::move(answer));
    ads.IsAvailableInterstitialAd() ? ads.ShowInterstitialAd(onResult) : onResult(Ad::eResultState::Rewarded);
  }

  Callback<void(bool locked)> LockAllLogicByAd;

 private:
  Ad::ResultCallback Await(Lock lock, Answer answer) const {
    if (lock == Lock::Yes) LockAllLogicByAd(true);
    return [this, lock, answer](Ad::eResultState result) {
      if (lock == Lock::Yes) LockAllLogicByAd(false);
      answer(result == Ad::eResultState::Rewarded);
    };
  }
};

}  // namespace App::Layer::Game
