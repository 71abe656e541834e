/*
 * Ties the buttons and switches of a settings panel to their handlers, on top of the opening and
 * closing that PopupPanel provides. Open binds the handlers through BindUnlessWaiting, and a
 * button added here needs the same binding to respect the waiting flags.
 */
#pragma once

#include "ui/common/OptionToggleButton.h"
#include "ui/common/PopupPanel.h"

namespace App::Layer::Game::UI {

// Sound, vibration, the privacy page and tracking consent. It saves the two switches itself.
class OptionPopup : public PopupPanel {
 public:
  OptionPopup() : PopupPanel("Canvas/SafeArea/", "Canvas/SafeArea/Pop/BackButton") {}

  void Open(GlobalSystemService::eBackButtonLayer backButtonLayer, int backButtonSubOrder, Action onClosed);

 private:
  void OnClickClose() override;
  // Ignored while a request is unanswered; OnClickClose has no such check of its own.
  void CloseByBackButton() override;
  void BindUnlessWaiting(Button& button, void (OptionPopup::*handler)());
  bool IsWaiting() const { return _isWaitingAtt || _isWaitingPrivacyPolicy; }
  void ShowSwitches();

  void OnClickPrivacyPolicyButton();
  void OnClickDataSettingsButton();
  void OnClickSoundToggleButton();
  void OnClickVibrateToggleButton();

  ObjectItem<Button> _objPrivacyPolicyButton{"Canvas/SafeArea/Pop/ListArea/PrivacyPolicyButton"};
  ObjectItem<Button> _objDataSettingButton{"Canvas/SafeArea/Pop/ListArea/DataSettingButton"};
  ObjectItem<Home::OptionToggleButton> _objSoundToggle{"Canvas/SafeArea/Pop/ListArea/SoundToggleButton"};
  ObjectItem<Home::OptionToggleButton> _objVibrateToggle{"Canvas/SafeArea/Pop/ListArea/VibrateToggleButton"};

  // Two flags rather than one, so that the answer to one request cannot end the wait for the
  // other.
  bool _isWaitingAtt = false;
  bool _isWaitingPrivacyPolicy = false;
};

}  // namespace App::Layer::Game::UI
