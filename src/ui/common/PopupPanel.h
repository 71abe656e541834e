#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "foundation/scene/ObjectItem.h"
#include "foundation/system/GlobalSystemService.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI {

// The base of the modal popups. It dims and blocks the screen behind, scales its body in and out, and takes the back
// key while it is up. The latest request to open or close wins.
class PopupPanel : public Component {
 public:
  float animationDuration = 0.3f;

 protected:
  // Below `folder` (which ends in a slash) lie "InputHider", "BG" and "Pop", each optional.
  PopupPanel(const std::string& folder, const std::string& closeButtonPath);

  // `onClosed` runs once the popup is hidden again, unless another opening replaces it first.
  void InnerOpen(GlobalSystemService::eBackButtonLayer backButtonLayer, int backButtonSubOrder, Action onClosed);
  void InnerClose();
  // Makes `handler` the button's only listener.
  static void Bind(Button& button, Action handler);

  virtual void OnClickClose() { InnerClose(); }
  virtual void CloseByBackButton() { OnClickClose(); }

 private:
  bool OnClickBack();
  // Sends the background and the body from one end of the animation to the other.
  Sequence Animate(bool opening);
  void OnFinishOpenAnimation();
  void OnFinishCloseAnimation();

  ObjectItem<Node> InputHider;
  ObjectItem<CanvasGroup> BG;
  ObjectItem<CanvasGroup> PopUpBody;
  ObjectItem<Button> _objCloseButton;

  Sequence OpenAndCloseSequence;
  BackButtonManager::BackButtonTask BackButtonTask;
  Action _onClosed;
};

}  // namespace App::Layer::Game::UI
