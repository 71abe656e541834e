/*
 * Init connects the home screen's buttons to this logic, which handles the level-ups itself and
 * forwards the rest through its public callbacks. A level-up is paid for with coins or by watching
 * an ad; both ways go through LevelUp, which changes and saves the user's data, and then
 * Celebrate, which refreshes the buttons and plays the effects. Entering and leaving home mode
 * switches the screen's input on and off.
 */
#include "layer/home/HomeLogic.h"

#include <optional>

#include "actor/controller/PCController.h"
#include "data/GlobalModel.h"
#include "foundation/util/Saturating.h"

namespace App::Layer::Game {
namespace {

using Placement = LayerAds::Placement;

// OfflineCoin has no placement, so it cannot be raised by an ad and its button is not turned into
// an ad button.
std::optional<Placement> PlacementOf(eLevelUpKind kind) {
  switch (kind) {
    case eLevelUpKind::Ink:
      return Placement::Ink_Upgrade;
    case eLevelUpKind::Speed:
      return Placement::Speed_Upgrade;
    case eLevelUpKind::Power:
      return Placement::Power_Upgrade;
    case eLevelUpKind::Total:
      return Placement::TotalLevel_Upgrade;
    case eLevelUpKind::OfflineCoin:
      break;
  }
  return std::nullopt;
}

bool LevelUp(eLevelUpKind kind, bool autoUseCoin) {
  const LevelUpOffer offer = LevelUpOffer::Of(kind);
  // The maximum holds for both ways of paying, but a lack of coins stops only a purchase with
  // coins.
  if (offer.IsMax() || (autoUseCoin && !offer.hasEnoughCoins)) return false;
  if (autoUseCoin) GlobalModel::User().Coin = SaturatingSubtract(GlobalModel::User().Coin, offer.price);
  ++UserLevel(kind);
  GlobalModel::UserDataModel().Save();
  return true;
}

}  // namespace

void HomeLogic::Init(ILogicWorldAccess& world, ILevelUpEffectShot& levelUpEffectShot, UI::Home::HomeUI& homeUI,
                     const LayerAds& ads) {
  _world = world;
  _levelUpEffectShot = levelUpEffectShot;
  _homeUI = homeUI;
  // Kept as a plain pointer, so the ads object must outlive this logic.
  _ads = &ads;
  // The lambda looks up OnRequestedStart at the press, so the owner may assign it after Init. The
  // same goes for the other forwarded requests.
  homeUI.onClickStart = WhileLive([this] { OnRequestedStart(); });
  // Not wrapped in WhileLive, because the window needs a yes or no; PermitOpenSkinSelect makes its
  // own check.
  homeUI.onRequestOpenSkinWindow = [this](Action onClosed) { return PermitOpenSkinSelect(std::move(onClosed)); };
  homeUI.onRequestOption = WhileLive([this](const Action& onClosed) { OnRequestOption(onClosed); });
  homeUI.onRequestDisableSound = WhileLive([this] { OnRequestDisableSound(); });
  homeUI.onRequestEnableSound = WhileLive([this] { OnRequestEnableSound(); });
  homeUI.onRequestLevelUp = WhileLive([this](eLevelUpKind kind) { LevelUpByCoins(kind); });
  homeUI.onRequestLevelUpByAd = WhileLive([this](eLevelUpKind kind) { LevelUpByAd(kind); });
  _updater.Add(homeUI);
  Refresh();
}

void HomeLogic::Refresh() {
  _homeUI->UpdateLevelUpBtns();
  _homeUI->UpdateSkinBtn(GlobalModel::IsEnoughForBuyAnyRandom() && !GlobalModel::IsHavingAllRandomAnyAvatar());
}

void HomeLogic::OnAddedUpdater() {
  BaseLogic::OnAddedUpdater();
  _homeUI->isEnabledUi = true;
  Refresh();
  ShowScreen(true);
  _homeUI->OnInterHomeMode();
  _world->SetCameraAsDefaultTransform();
  _world->SetActiveActorNamePlate(true, true, false);
  _world->SelectHelp(_world->PlatformLength() == 1 ? HelpBalloon::Small : HelpBalloon::Big);
  AnnounceRefundOnce();
}

void HomeLogic::AnnounceRefundOnce() {
  const Data::UserDataModel& save = GlobalModel::UserDataModel();
  // The flag is set at the first entry even when there is nothing to announce, so later entries
  // never open the popup.
  if (std::exchange(_isCheckedLevelChangedToCoinPopup, true)) return;
  if (save.LevelChangedToCoinOnLoad && save.TotalCoinsChangedFromLevelsOnLoad > 0) {
    _homeUI->OpenLevelToCoinChangePopup(save.TotalCoinsChangedFromLevelsOnLoad);
  }
}

void HomeLogic::OnRemovedUpdater() {
  BaseLogic::OnRemovedUpdater();
  _homeUI->isEnabledUi = false;
  _homeUI->OnExitHomeMode();
}

void HomeLogic::ManagedFixedUpdate() {
  BaseLogic::ManagedFixedUpdate();
  ShowScreen(true);
  _world->SetCameraAsDefaultTransform();
}

bool HomeLogic::PermitOpenSkinSelect(Action closeCallback) {
  if (!CurrentUpdateEnabled()) return false;
  _world->SetActive(false);
  // Stored before the request goes out, so it is in place even if the shop closes at once.
  _onClosedSkinSelect = std::move(closeCallback);
  OnRequestOpenSkinSelect();
  return true;
}

void HomeLogic::OnCloseSkinSelect() {
  // Not CurrentUpdateEnabled: the shop can be closed while one of its ads still holds the lock.
  if (!currentUpdateEnabled) return;
  _world->SetActive(true);
  // Emptied before the call, so a new callback stored during it is not wiped afterwards.
  std::exchange(_onClosedSkinSelect, nullptr)();
  Refresh();
}

void HomeLogic::LevelUpByCoins(eLevelUpKind kind) {
  if (!LevelUp(kind, /*autoUseCoin=*/true)) return;
  Celebrate(/*withPose=*/true);
  if (kind == eLevelUpKind::Total) _homeUI->CauseTotalLevelUpEffect();
  // Asked again after the purchase, since both the level and the coins have changed. The button
  // turns to an ad only if a further level exists that the remaining coins cannot buy and a reward
  // ad is ready.
  const LevelUpOffer next = LevelUpOffer::Of(kind);
  const bool outOfReach = !next.IsMax() && !next.hasEnoughCoins;
  if (outOfReach && PlacementOf(kind) && LayerAds::HasRewardAd()) _homeUI->ChangeToLevelUpBtnByAd(kind);
}

void HomeLogic::LevelUpByAd(eLevelUpKind kind) {
  ShowScreen(false);
  const std::optional<Placement> placement = PlacementOf(kind);
  if (!placement) return;
  _ads->ShowRewardAd(*placement, LayerAds::Lock::No, [this, kind](bool watched) {
    // Granted before the check below, so a watched ad counts even if the player has left the home
    // screen.
    if (watched) LevelUp(kind, /*autoUseCoin=*/false);
    // The answer takes seconds, and a level may have started meanwhile.
    if (!currentUpdateEnabled) return;
    ShowScreen(true);
    // By ad, Ink gets the effect without the pose; with coins, every kind gets the pose.
    if (watched) Celebrate(/*withPose=*/kind != eLevelUpKind::Ink);
  });
}

void HomeLogic::Celebrate(bool withPose) {
  Refresh();
  _levelUpEffectShot->CauseLevelUpEffect();
  if (withPose) _world->Actors().pc->AnimTriggerLevelUp();
}

}  // namespace App::Layer::Game
