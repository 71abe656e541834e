#pragma once

#include <optional>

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
  // Starts or stops the pulse, after the button's flag has been refreshed.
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

// Call once a pass: makes the button pressable exactly while a video is ready. Only the platform mode animates it.
void FollowAdAvailability(Button& button, std::optional<AdButtonAnimation>& animation);

}  // namespace App::Layer::Game::UI
