#pragma once

#include <string_view>

#include "engine/core/Callback.h"

namespace App::Services {

// The source of ads. Every show ends in its `closed` or its `showFailed` event, and a video's reward may be reported
// on either side of its close.
class IAdNetwork {
 public:
  virtual ~IAdNetwork() = default;

  // Asked for once; from then on the network keeps a video ready whenever it can.
  virtual void LoadRewarded() = 0;
  // The placement may be empty.
  virtual void ShowRewarded(std::string_view placement) = 0;
  // A loaded interstitial is good for one show.
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  // The banner appears at the bottom of the screen as soon as it has loaded.
  virtual void LoadBanner() = 0;
  virtual void HideBanner() = 0;

  struct {
    Engine::Event<bool> availabilityChanged;
    Engine::Event<> earned, closed, showFailed;
  } rewarded;
  struct {
    Engine::Event<> ready, loadFailed, closed, showFailed;
  } interstitial;
  struct {
    Engine::Event<> loaded, loadFailed;
  } banner;
};

}  // namespace App::Services
