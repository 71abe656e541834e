#pragma once

#include "foundation/ads/AdSingleton.h"

namespace App::Layer::Game::UI {

// Whether an offer can be taken right now. False before the ads have started up.
inline bool IsRewardAdReady() {
  const auto ads = App::Ad::AdSingleton::Instance();
  return ads && ads->IsAvailableRewardAd();
}

}  // namespace App::Layer::Game::UI
