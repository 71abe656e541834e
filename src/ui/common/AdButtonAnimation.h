#pragma once

#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI {

// Pops a rewarded-ad button in, then keeps it pulsing for as long as it can be pressed.
class AdButtonAnimation : public Trackable {
 public:
  explicit AdButtonAnimation(Button& button);
  AdButtonAnimation(const AdButtonAnimation&) = delete;
  AdButtonAnimation& operator=(const AdButtonAnimation&) = delete;

  void Pop();
  // Call once a pass: makes the button pressable exactly while a video is ready, and starts or stops the pulse.
  void FollowAdAvailability();
  // For an owner that sets the button's flag itself.
  void OnUpdateInteractable(bool beforeInteractable);
  // Also puts the scale back to one.
  void KillAnimations();

 private:
  bool CanPress() const;
  void OnPop();

  Ref<Button> _button;
  Tween _loopSequence;
  Tween _popSequence;
};

}  // namespace App::Layer::Game::UI
