/*
 * Registers enabled controls as shown and decides whether one may react to input.
 */
#include "engine/ui/Control.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/detail/Shown.h"

namespace Engine {

bool Control::AcceptsInput() const {
  if (!interactable) return false;
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    const auto* group = node->Get<CanvasGroup>();
    // A single refusing group at any height is enough, but a group that is itself disabled has no
    // say.
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

void Control::OnEnable() {
  Shown<Control>::Add(*this);
  UpdateLook();
}

void Control::OnDisable() { Shown<Control>::Remove(*this); }

}  // namespace Engine
