#include "ui/common/PopupPanel.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "ui/common/BackKey.h"

namespace App::Layer::Game::UI {

PopupPanel::PopupPanel(const std::string& folder, const std::string& closeButtonPath)
    : InputHider(folder + "InputHider"),
      BG(folder + "BG"),
      PopUpBody(folder + "Pop"),
      _objCloseButton(closeButtonPath) {}

void PopupPanel::InnerOpen(GlobalSystemService::eBackButtonLayer backButtonLayer, int backButtonSubOrder,
                           Action onClosed) {
  GetNode().SetActive(true);
  _onClosed = std::move(onClosed);
  Bind(_objCloseButton.Require(this), [this] { OnClickClose(); });
  Animate(true).AppendCallback([this] { OnFinishOpenAnimation(); });

  if (BackButtonTask.ButtonTask) return;
  BackButtonTask = {backButtonLayer, backButtonSubOrder, [this] { return OnClickBack(); }};
  GlobalSystemService::AddBackButtonTask(BackButtonTask);
}

void PopupPanel::InnerClose() {
  Animate(false).AppendCallback([this] { OnFinishCloseAnimation(); });
}

void PopupPanel::Bind(Button& button, Action handler) {
  button.OnClick.Clear();
  button.OnClick.Add(std::move(handler));
}

bool PopupPanel::OnClickBack() {
  return CloseOnBackKey(GetNode(), _objCloseButton.Require(this), [this] { CloseByBackButton(); });
}

Sequence PopupPanel::Animate(bool opening) {
  const float from = opening ? 0 : 1;
  const float to = 1 - from;
  if (Node* blocker = InputHider.Get(this)) blocker->SetActive(true);

  OpenAndCloseSequence.Kill();
  OpenAndCloseSequence = Sequence::Create().SetLink(*this).AppendInterval(animationDuration);
  if (CanvasGroup* background = BG.Get(this)) {
    background->alpha = from;
    OpenAndCloseSequence.Insert(0, Tweens::Fade(*background, to, animationDuration).SetEase(EaseType::Linear));
  }
  if (CanvasGroup* body = PopUpBody.Get(this)) {
    body->interactable = false;
    body->alpha = from;
    body->GetNode().SetLocalScale(from);
    const EaseType ease = opening ? EaseType::OutQuart : EaseType::InQuart;
    OpenAndCloseSequence.Insert(0, Tweens::Fade(*body, to, animationDuration))
        .Insert(0, Tweens::Scale(body->GetNode(), to, animationDuration).SetEase(ease));
  }
  return OpenAndCloseSequence;
}

void PopupPanel::OnFinishOpenAnimation() {
  if (CanvasGroup* body = PopUpBody.Get(this)) body->interactable = true;
}

void PopupPanel::OnFinishCloseAnimation() {
  if (Node* blocker = InputHider.Get(this)) blocker->SetActive(false);
  GetNode().SetActive(false);
  std::exchange(_onClosed, nullptr)();
}

}  // namespace App::Layer::Game::UI
