/*
 * Sends button taps and the back key through Close, where the hold taken in OnCreate doubles as
 * the mark that no answer has been given yet.
 */
#include "services/local/ModalScreen.h"

#include "engine/platform/Input.h"
#include "engine/ui/Button.h"

namespace App::Services {

using namespace Engine;

void ModalScreen::AnswerWith(std::string_view path, const Action& answer) {
  Ref(GetNode().Require(path).Get<Button>())->OnClick.Add([this, answer] { Close(answer); });
}

void ModalScreen::DismissWith(std::string_view path, const Action& answer) {
  AnswerWith(path, answer);
  _dismissButton = GetNode().Require(path);
  _onDismissed = answer;
}

void ModalScreen::OnUpdate() {
  if (Input::KeyPressed(Input::kBackKey) && _dismissButton && _dismissButton->IsActiveInHierarchy())
    Close(_onDismissed);
}

void ModalScreen::Close(const Action& answer) {
  // A second tap or key press after the first finds no hold and does nothing, which keeps it to
  // one answer. The hold is released before the answer runs, so the answer does not run under this
  // screen's pause.
  if (!IsOpen()) return;
  _hold.reset();
  GetNode().Destroy();
  answer();
}

}  // namespace App::Services
