/*
 * Starts the ad units once, forwards requests to them and keeps the sound paused while a request
 * lasts. A request that reaches a unit has gone through PauseSoundUntil, so the unit must call
 * back even on failure for the sound to return. OnUpdate has to keep running for closed ads to
 * deliver their results.
 */
#include "foundation/ads/AdSingleton.h"

#include <array>

#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"
#include "foundation/ads/AdUnits.h"
#include "foundation/sound/SoundIF.h"

namespace App::Ad {
namespace {

// The network's names, in the order of eRewardPlacement. It has none of its own for the total level.
constexpr std::array kRewardPlacements{
    "EndLevel_Winnings", "Skip_Level", "Skin_Progression", "Unlock_Skin",   "Shop_Skin",     "Shop_Money",
    "Extra_Keys",        "Extra_Ally", "Ink_Upgrade",      "Speed_Upgrade", "Power_Upgrade", "Power_Upgrade",
};

// Pauses the sound, and gives a callback that resumes it before passing the result on.
ResultCallback PauseSoundUntil(ResultCallback resultCallback) {
  SoundIF::PauseForAd();
  return [resultCallback = std::move(resultCallback)](eResultState result) {
    SoundIF::UnPauseForAd();
    resultCallback(result);
  };
}

}  // namespace

struct AdSingleton::Units {
  RewardAd reward;
  InterstitialAd interstitial;
  BannerAd banner;
};

// Defined here, where Units is complete, as the unique_ptr needs for creating and destroying it.
AdSingleton::AdSingleton() : _units(std::make_unique<Units>()) {}
AdSingleton::~AdSingleton() = default;

void AdSingleton::Startup() {
  auto& instance = PerRun<Ref<AdSingleton>>();
  // A second Init would add the units' listeners to the network's events again.
  if (instance) return;
  instance = Scenes::Persistent().AddChild("AdSingleton").Add<AdSingleton>();
  instance->_units->reward.Init();
  instance->_units->interstitial.Init();
  instance->_units->banner.Init();
}

Ref<AdSingleton> AdSingleton::Instance() { return PerRun<Ref<AdSingleton>>(); }

bool AdSingleton::IsAvailableRewardAd() const { return _units->reward.Available(); }

void AdSingleton::ShowRewardAd(eRewardPlacement placement, ResultCallback resultCallback) {
  const auto index = static_cast<size_t>(placement);
  // Checked before the sound is paused, so this way out has nothing to resume.
  if (index >= kRewardPlacements.size()) {
    Log::Error("未定義のプレイスメントを指定されました。");
    return resultCallback(eResultState::Fail);
  }
  _units->reward.Play(kRewardPlacements[index], PauseSoundUntil(std::move(resultCallback)));
}

bool AdSingleton::IsAvailableInterstitialAd() const { return _units->interstitial.Available(); }

void AdSingleton::ShowInterstitialAd(ResultCallback resultCallback) {
  _units->interstitial.Play(PauseSoundUntil(std::move(resultCallback)));
}

// The banner has no request to wait for and needs no update.
void AdSingleton::OnUpdate() {
  _units->reward.Update();
  _units->interstitial.Update();
}

}  // namespace App::Ad
