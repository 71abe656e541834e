/*
 * Strings together the rewards after a won level. Start prepares what was earned and adds one
 * logic to the layer's updater: the percent prize if there is one, otherwise the chests. Leaving
 * the percent prize adds chests that are still waiting, or reports OnFinished. The Bind methods
 * connect the logics' requests to ads, the shop and the save data, and they belong to Init, which
 * must run before Start.
 */
#include "layer/reward/RewardFlow.h"

#include <algorithm>

#include "data/GlobalModel.h"
#include "foundation/sound/SoundIF.h"
#include "ui/reward/Bonus.h"
#include "ui/reward/PercentBonus.h"

namespace App::Layer::Game {
namespace {

using Data::PercentBonusDef;
using GlobalModel::Settings;
using GlobalModel::User;
using GlobalModel::UserDataModel;
using Backdrop = ItemReveal::Backdrop;
using Lock = LayerAds::Lock;
using Placement = LayerAds::Placement;

// A best prize that stayed in its chest goes behind the others next time.
void CountSkippedBestPrize(const std::vector<BonusData>& prizes) {
  // Ownership decides whether the prize counts as skipped: an actor or weapon the player still
  // lacks at the end of the stage is recorded. Other prize types are not.
  const auto best = std::ranges::find_if(prizes, &BonusData::bestPrize);
  if (best == prizes.end()) return;
  Data::UserDataModel& save = UserDataModel();
  if (best->GetBonusType() == ePrizeType::Actor && !save.IsHavingAvatar(best->avatar_key)) {
    save.AddSkipBonusActor(best->avatar_key);
  } else if (best->GetBonusType() == ePrizeType::Weapon && !save.IsHavingWeaponAvatar(best->weapon_avatar_key)) {
    save.AddSkipBonusWeapon(best->weapon_avatar_key);
  }
}

}  // namespace

void RewardFlow::Init(Node& layer, ILogicWorldAccess& world, bool platformMode) {
  _platformMode = platformMode;
  Bonus& chests = ObjectItem<Bonus>("Bonus").Require(layer);
  chests.Init(/*enableAdditionalAnimation=*/platformMode);
  // Hidden until the logic is added, which shows the node and switches the world off.
  chests.GetNode().SetActive(false);
  _bonusLogic.Init(world, chests);
  _bonusLogic.EnableAdditionalAnimation = platformMode;
  BindKeyChests();

  PercentBonus& gauge = ObjectItem<PercentBonus>("PercentBonus").Require(layer);
  gauge.Init(/*isLightSliderUi=*/platformMode);
  gauge.GetNode().SetActive(false);
  _percentBonusLogic.Init(world, gauge);
  BindPercentBonus();
}

bool RewardFlow::Start(const StageProgressCalcData& progress) {
  if (progress.isPercentBonus) {
    _percentBonusLogic.Setup(progress.percentBonusDef, progress.percent, progress.nextPercentWithoutResetOnMax,
                             Settings().percentMax);
    _layerUpdater.Add(_percentBonusLogic);
  }
  if (progress.isBonus) {
    _bonusLogic.Setup(GlobalModel::GetCurrentBonusTable(), Settings().MaxKeyCount, Settings().AdAddKeyCount,
                      progress.isNotHavingBestBonus);
    // When both rewards are earned the chests are set up but not added. They stay in Ready, which
    // is how the percent prize's exit finds them.
    if (!progress.isPercentBonus) _layerUpdater.Add(_bonusLogic);
  }
  return progress.isPercentBonus || progress.isBonus;
}

void RewardFlow::SetLockedByAd(bool locked) {
  _bonusLogic.SetLockedByAd(locked);
  _percentBonusLogic.SetLockedByAd(locked);
}

// Ready lasts from Setup until the logic is added, so it means prepared but not yet begun.
bool RewardFlow::ChestsAreWaiting() const { return _bonusLogic.State == BonusLogic::eState::Ready; }

// --- Key chests ---

void RewardFlow::BindKeyChests() {
  _bonusLogic.OnOnceResult = [this](const BonusData& prize) {
    _shop.Grant(prize, _platformMode ? Backdrop::OnPanel : Backdrop::OnStage);
  };
  _bonusLogic.OnEnd = [this](const std::vector<BonusData>& prizes) { OnEndBonus(prizes); };
  _bonusLogic.OnRequestAdKey = [this] {
    _ads.ShowRewardAd(Placement::Extra_Keys, Lock::No,
                      [this](bool watched) { _bonusLogic.KeyAddAdResult(watched, Settings().AdAddKeyCount); });
  };
  _bonusLogic.OnRequestAdNoThanks = [this] {
    _ads.ShowInterstitialAd(Lock::No, [this](bool watched) { _bonusLogic.NoThanksResult(watched); });
  };
}

void RewardFlow::OnEndBonus(const std::vector<BonusData>& prizes) {
  // Marking comes before Save so that the skipped prize is written too. The stage is cleared and
  // taken out before OnFinished, so the listener finds the world switched on again.
  CountSkippedBestPrize(prizes);
  UserDataModel().Save();
  _bonusLogic.Clear();
  _layerUpdater.Remove(_bonusLogic);
  OnFinished();
}

// --- The percent prize ---

void RewardFlow::BindPercentBonus() {
  PercentBonusLogic& logic = _percentBonusLogic;
  logic.OnRequestEnd = [this] { LogicChangeToHomeOrBonusFromPercentBonus(); };
  logic.OnRequestPercentUpAd = [this](const PercentBonusDef& prize, const auto& answer) {
    AddPercentByAd(prize, answer);
  };
  logic.OnRequestGetAd = [this](const PercentBonusDef& prize, const LayerAds::Answer& answer) {
    // The prize and the answer are captured by copy, because the ad can end long after this call
    // has returned.
    _ads.ShowRewardAd(Placement::Unlock_Skin, Lock::No, [=, this](bool watched) {
      // The answer goes first: leaving the screen clears the logic to Finish, and an answer after
      // that would be dropped without reaching the screen.
      answer(watched);
      if (watched) GetPercentBonusAndChangeToHome(prize);
    });
  };
  // The chests have an interstitial of their own.
  logic.OnRequestGetAdNoThanks =
      logic.OnRequestPercentUpAdNoThanks = [this](const PercentBonusDef&, const LayerAds::Answer& answer) {
        // With chests waiting, the refusal is accepted at once without an ad. That raises
        // OnRequestEnd, which leads on to the chests.
        ChestsAreWaiting() ? answer(true) : _ads.ShowInterstitialAd(Lock::No, answer);
      };
}

void RewardFlow::AddPercentByAd(const PercentBonusDef& prize, const Callback<void(bool, int)>& answer) {
  _ads.ShowRewardAd(Placement::Skin_Progression, Lock::No, [=](bool watched) {
    // An ad that was not watched changes nothing in the save, and the screen gets the present
    // percentage back.
    if (!watched) return answer(false, User().BonusPercent);
    const PercentGauge gauge(Settings().percentUpByAd);
    User().BonusPercent = gauge.carried;
    GlobalModel::SetProgressPercentBonus(prize, gauge.progress);
    // Saved before the answer, so the gain is stored by the time the screen shows it.
    UserDataModel().Save();
    answer(true, gauge.points);
  });
}

void RewardFlow::GetPercentBonusAndChangeToHome(const PercentBonusDef& prize) {
  if (!_platformMode) SoundIF::PlaySE("10_progressive_up");
  // A prize that is not a skin is not granted here, and the percentage stays as it is.
  if (!prize.IsSkin()) return LogicChangeToHomeOrBonusFromPercentBonus();
  User().BonusPercent = 0;
  // The screen is left from the shop's callback, not right after this call.
  _shop.Grant(prize.ToPrize(), Backdrop::OnPanel, [this] { LogicChangeToHomeOrBonusFromPercentBonus(); });
}

void RewardFlow::LogicChangeToHomeOrBonusFromPercentBonus() {
  // Clear has to come before the chests are added. It switches the world on, while starting the
  // chests switches it off; the other way round the world would be active behind them.
  _percentBonusLogic.Clear();
  _layerUpdater.Remove(_percentBonusLogic);
  ChestsAreWaiting() ? _layerUpdater.Add(_bonusLogic) : OnFinished();
  OnLeftPercentBonus();
}

}  // namespace App::Layer::Game
