/*
 * Runs a button's scale through two tweens that hand over to each other: a pop-in, whose
 * completion starts an endless pulse. FollowAdAvailability refreshes the button's flag first and
 * passes on the old value, so that the pulse can start when the button becomes pressable and stop
 * when it no longer is.
 */
#include "ui/common/AdButtonAnimation.h"

#include <utility>

#include "engine/ui/Button.h"
#include "foundation/motion/TweenTemplate.h"
#include "ui/common/AdAvailability.h"
#include "ui/common/Attention.h"

namespace App::Layer::Game::UI {

AdButtonAnimation::AdButtonAnimation(Button& button) : _button(button) {}

void AdButtonAnimation::Pop() {
  KillAnimations();
  _popSequence = TweenTemplate::PopIn(_button->GetNode(), true).SetLink(*this).OnComplete([this] { OnPop(); });
}

void AdButtonAnimation::OnUpdateInteractable(bool beforeInteractable) {
  if (_loopSequence.IsActive()) {
    if (!CanPress()) KillAnimations();
  } else if (!_popSequence.IsActive() && !beforeInteractable) {
    // OnPop checks CanPress again, so a button that was and still is unpressable gets no pulse.
    OnPop();
  }
}

void AdButtonAnimation::KillAnimations() {
  _popSequence.Kill();
  _loopSequence.Kill();
  // A pulse killed halfway could otherwise leave the button at, say, 1.05.
  _button->GetNode().SetLocalScale(1);
}

bool AdButtonAnimation::CanPress() const {
  return _button && _button->GetNode().IsActiveInHierarchy() && _button->interactable;
}

void AdButtonAnimation::OnPop() {
  if (CanPress()) _loopSequence = StartAttentionPulse(_button->GetNode());
}

void FollowAdAvailability(Button& button, std::optional<AdButtonAnimation>& animation) {
  const bool wasInteractable = std::exchange(button.interactable, IsRewardAdReady());
  if (animation) animation->OnUpdateInteractable(wasInteractable);
}

}  // namespace App::Layer::Game::UI
