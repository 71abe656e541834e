/*
 * Runs a settings panel. Its two switches flip flags in the user data, save them and apply them at
 * once, and its two other buttons hand over to MirelHelper. Until MirelHelper answers, a waiting
 * flag makes those four buttons and the back key do nothing. ShowSwitches redraws both switches
 * from the user data, which is the one source for what they show.
 */
#include "ui/common/OptionPopup.h"

#include <utility>

#include "data/GlobalModel.h"
#include "engine/ui/Button.h"
#include "foundation/publisher/MirelHelper.h"
#include "foundation/sound/SoundIF.h"
#include "foundation/vibration/VibrateWrap.h"
#include "ui/common/Clicks.h"

namespace App::Layer::Game::UI {

void OptionPopup::Open(GlobalSystemService::eBackButtonLayer backButtonLayer, int backButtonSubOrder, Action onClosed) {
  BindUnlessWaiting(_objPrivacyPolicyButton.Require(this), &OptionPopup::OnClickPrivacyPolicyButton);
  BindUnlessWaiting(_objDataSettingButton.Require(this), &OptionPopup::OnClickDataSettingsButton);
  // A layout without this switch still opens, as Get may give null.
  if (auto* toggle = _objSoundToggle.Get(this)) {
    BindUnlessWaiting(*toggle->button, &OptionPopup::OnClickSoundToggleButton);
  }
  if (auto* toggle = _objVibrateToggle.Get(this)) {
    BindUnlessWaiting(*toggle->button, &OptionPopup::OnClickVibrateToggleButton);
  }
  // Decided anew at each opening, because an answered request hides the button.
  _objDataSettingButton.Require(this).GetNode().SetActive(MirelHelper::IsAttAuthorizationRequired());
  ShowSwitches();
  InnerOpen(backButtonLayer, backButtonSubOrder, std::move(onClosed));
}

void OptionPopup::OnClickClose() {
  SoundIF::PlaySE("20_cancel");
  InnerClose();
}

void OptionPopup::CloseByBackButton() {
  if (!IsWaiting()) OnClickClose();
}

void OptionPopup::BindUnlessWaiting(Button& button, void (OptionPopup::*handler)()) {
  // Replacing the listener matters when the popup is opened again: with two of them, one tap would
  // flip a switch and flip it back. The waiting check runs at the tap, not at the binding.
  SetOnlyListener(button, [this, handler] {
    if (!IsWaiting()) (this->*handler)();
  });
}

void OptionPopup::ShowSwitches() {
  // The data holds the opposite sense: DisableSound true shows the switch as off.
  if (auto* toggle = _objSoundToggle.Get(this)) toggle->SetIsOn(!GlobalModel::User().DisableSound);
  if (auto* toggle = _objVibrateToggle.Get(this)) toggle->SetIsOn(!GlobalModel::User().DisableVibrate);
}

void OptionPopup::OnClickPrivacyPolicyButton() {
  // Raised before the call, so that an answer arriving at once can still clear it.
  _isWaitingPrivacyPolicy = true;
  MirelHelper::OpenPrivacy([self = Ref(this)] {
    if (self) self->_isWaitingPrivacyPolicy = false;
  });
}

void OptionPopup::OnClickDataSettingsButton() {
  _isWaitingAtt = true;
  // The popup may be gone by the time the answer comes; the Ref is then empty and nothing is
  // touched.
  MirelHelper::RequestAttAuthorization([self = Ref(this)](AttAuthorizationStatus) {
    if (!self) return;
    self->_isWaitingAtt = false;
    self->_objDataSettingButton.Require(*self).GetNode().SetActive(false);
  });
}

void OptionPopup::OnClickSoundToggleButton() {
  SoundIF::StopSEAll();
  SoundIF::StopBGM(0);
  Data::UserData& user = GlobalModel::User();
  user.DisableSound = !user.DisableSound;
  GlobalModel::UserDataModel().Save();
  ShowSwitches();
  // Both stay silent when sound has just been switched off.
  SoundIF::PlaySE("15_tap");
  SoundIF::PlayBGM();
}

void OptionPopup::OnClickVibrateToggleButton() {
  Data::UserData& user = GlobalModel::User();
  user.DisableVibrate = !user.DisableVibrate;
  GlobalModel::UserDataModel().Save();
  ShowSwitches();
  VibrateWrap::SetMuteVibrate(user.DisableVibrate);
  SoundIF::PlaySE("15_tap");
}

}  // namespace App::Layer::Game::UI
