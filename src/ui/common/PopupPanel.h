#pragma once

#include <string>

#include "foundation/system/GlobalSystemService.h"
#include "ui/common/PopupAnimation.h"

namespace App::Layer::Game::UI {

// The base of the modal popups that are hidden between their openings. It takes the back key while it is up.
class PopupPanel : public Component {
 protected:
  // `folder` is that of its PopupAnimation.
  PopupPanel(const std::string& folder, const std::string& closeButtonPath)
      : _objCloseButton(closeButtonPath), _animation(folder) {}

  // `onClosed` runs once the popup is hidden again, unless another opening replaces it first.
  void InnerOpen(GlobalSystemService::eBackButtonLayer backButtonLayer, int backButtonSubOrder, Action onClosed);
  void InnerClose();

  virtual void OnClickClose() { InnerClose(); }
  virtual void CloseByBackButton() { OnClickClose(); }

 private:
  bool OnClickBack();

  ObjectItem<Button> _objCloseButton;

  PopupAnimation _animation;
  BackButtonManager::BackButtonTask _backButtonTask;
  Action _onClosed;
};

}  // namespace App::Layer::Game::UI
