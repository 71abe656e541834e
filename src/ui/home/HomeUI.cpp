/*
 * Connects the home panel to the callbacks that the home logic fills in. Start, sound and option
 * clicks go through Request, which applies the isEnabledUi gate and plays the tap; the shop click
 * does both itself because the shop may refuse. Level-up clicks skip the gate and add a vibration.
 * Whatever covers the screen hides the promotion tile and brings it back through a callback on
 * closing.
 */
#include "ui/home/HomeUI.h"

#include "foundation/publisher/MirelCrossPromoHelper.h"
#include "foundation/sound/SoundIF.h"
#include "foundation/vibration/VibrateWrap.h"
#include "ui/common/LevelToCoinExchangePopup.h"
#include "ui/home/HomeMainPanel.h"

namespace App::Layer::Game::UI::Home {
namespace {

constexpr int kRefundPopupSubOrder = 1;

void SetActiveCrossPromote(bool isActive) {
  if (auto* promo = MirelCrossPromoHelperAccess::Instance()) promo->SetActivePromo(isActive);
}

void ShowCrossPromote() { SetActiveCrossPromote(true); }

// Refers to the callback member, so it may be assigned after Init. The vibration follows once the
// request has returned.
auto WithVibration(const Callback<void(eLevelUpKind)>& request) {
  return [&request](eLevelUpKind kind) {
    request(kind);
    VibrateWrap::Vibrate(VibrateWrap::eVibrateType::Button);
  };
}

}  // namespace

void HomeUI::Init() {
  HomeMainPanel& panel = Panel();
  panel.Init();
  panel.onClickOption = [this] { OnClickOption(); };
  panel.onClickDisableSound = [this] { Request(onRequestDisableSound); };
  panel.onClickEnableSound = [this] { Request(onRequestEnableSound); };
  panel.onClickStart = [this] { Request(onClickStart); };
  panel.onClickSkin = [this] { OnClickSkin(); };
  panel.onClickLevelUp = WithVibration(onRequestLevelUp);
  panel.onClickLevelUpAd = WithVibration(onRequestLevelUpByAd);
  _updater.Add(panel);
}

void HomeUI::UpdateLevelUpBtns() {
  Panel().UpdateLevelUpBtns();
  // Undoes earlier switches to video, so ChangeToLevelUpBtnByAd has to be called after this
  // update, not before it.
  ChangeAllLevelUpByAdToNormalButton();
}

void HomeUI::ChangeAllLevelUpByAdToNormalButton() { Panel().ChangeAllLevelUpByAdToNormalButton(); }

void HomeUI::ChangeToLevelUpBtnByAd(eLevelUpKind kind) { Panel().ChangeToLevelUpBtnByAd(kind); }

void HomeUI::CauseTotalLevelUpEffect() { Panel().CauseTotalLevelUpEffect(); }

void HomeUI::UpdateSkinBtn(bool canBuyAnyRandom) { Panel().UpdateSkinBtn(canBuyAnyRandom); }

void HomeUI::OnInterHomeMode() { SetActiveCrossPromote(true); }

void HomeUI::OnExitHomeMode() { SetActiveCrossPromote(false); }

void HomeUI::OpenLevelToCoinChangePopup(int changedCoin) {
  _objLevelToCoinChangePopup.Require(this).Open(changedCoin, GlobalSystemService::LogicUI, kRefundPopupSubOrder,
                                                ShowCrossPromote);
  SetActiveCrossPromote(false);
}

HomeMainPanel& HomeUI::Panel() const { return _objHomeMainPanel.Require(this); }

void HomeUI::Request(const Action& request) const {
  if (!isEnabledUi) return;
  SoundIF::PlaySE("15_tap");
  request();
}

void HomeUI::OnClickSkin() {
  if (!isEnabledUi) return;
  // Asked before the sound and the hiding, so a refusal leaves the panel as it was and makes no
  // noise.
  if (onRequestOpenSkinWindow && !onRequestOpenSkinWindow([this] { SetPanelShown(true); })) return;
  SoundIF::PlaySE("15_tap");
  SetPanelShown(false);
}

void HomeUI::OnClickOption() const {
  Request([this] {
    // Tested inside the request, so an accepted click is heard even when nobody listens.
    if (!onRequestOption) return;
    // Hidden before the request, so that a callback which runs at once still leaves the tile
    // visible.
    SetActiveCrossPromote(false);
    onRequestOption(ShowCrossPromote);
  });
}

void HomeUI::SetPanelShown(bool shown) {
  Panel().GetNode().SetActive(shown);
  SetActiveCrossPromote(shown);
}

}  // namespace App::Layer::Game::UI::Home
