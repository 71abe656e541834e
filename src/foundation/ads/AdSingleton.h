#pragma once

#include <memory>

#include "foundation/ads/AdResult.h"

namespace App::Ad {

// The way to every ad. A request pauses the sound and ends in exactly one callback: inside the call when nothing can
// be shown, otherwise in an update after the ad has closed (120 updates after a rewarded video).
class AdSingleton : public Component {
 public:
  enum class eRewardPlacement {
    EndLevel_Winnings,
    Skip_Level,
    Skin_Progression,
    Unlock_Skin,
    Shop_Skin,
    Shop_Money,
    Extra_Keys,
    Extra_Ally,
    Ink_Upgrade,
    Speed_Upgrade,
    Power_Upgrade,
    TotalLevel_Upgrade,
  };

  AdSingleton();
  ~AdSingleton() override;

  // Creates the instance, which asks for the first interstitial and the banner. Later calls do nothing.
  static void Startup();
  // Null before Startup.
  static Ref<AdSingleton> Instance();

  bool IsAvailableRewardAd() const;
  void ShowRewardAd(eRewardPlacement placement, ResultCallback resultCallback);

  // Loaded, allowed by the publisher's pacing and not blocked remotely. ShowInterstitialAd checks only the first.
  bool IsAvailableInterstitialAd() const;
  void ShowInterstitialAd(ResultCallback resultCallback);

 private:
  struct Units;

  void OnUpdate() override;

  std::unique_ptr<Units> _units;
};

}  // namespace App::Ad
