/*
 * Activates the popup's node before the opening animation and hides it only when the closing one
 * has ended.
 */
#include "ui/common/PopupPanel.h"

#include <utility>

#include "ui/common/Clicks.h"

namespace App::Layer::Game::UI {

void PopupPanel::InnerOpen(GlobalSystemService::eBackButtonLayer backButtonLayer, int backButtonSubOrder,
                           Action onClosed) {
  _onClosed = std::move(onClosed);
  SetOnlyListener(_objCloseButton.Require(this), [this] { OnClickClose(); });
  _animation.Open(GetNode().SetActive(true));

  // Just the first opening registers the back key, so the layer and sub-order of later ones have
  // no effect.
  if (_backButtonTask.ButtonTask) return;
  _backButtonTask = {backButtonLayer, backButtonSubOrder, [this] { return OnClickBack(); }};
  GlobalSystemService::AddBackButtonTask(_backButtonTask);
}

void PopupPanel::InnerClose() {
  _animation.Close(GetNode(), [this] {
    GetNode().SetActive(false);
    // The member is emptied before the call, so a callback that reopens the popup can store a new
    // one.
    std::exchange(_onClosed, nullptr)();
  });
}

bool PopupPanel::OnClickBack() {
  return CloseOnBackKey(GetNode(), _objCloseButton.Require(this), [this] { CloseByBackButton(); });
}

}  // namespace App::Layer::Game::UI
