/*
 * Finds the content roots of a button's three looks and applies a text or an active state to the
 * matching child in each, passing over a look that has no such child.
 */
#include "ui/common/AnimationButtonAccess.h"

#include "engine/ui/Text.h"

namespace App::Layer::Game::UI {

namespace AnimationButtonUtil {

Node* GetNormalInner(LookupRoot animationButton) { return animationButton.Find("Button/Normal/Obj"); }
Node* GetPressedInner(LookupRoot animationButton) { return animationButton.Find("Button/Pressed/Obj"); }
Node* GetDisableInner(LookupRoot animationButton) { return animationButton.Find("Button/Disabled/Obj"); }

AnimationButtonInners GetInners(LookupRoot animationButton) {
  // Filled by position, so the order has to match the fields of AnimationButtonInners: disabled,
  // pressed, normal.
  return {GetDisableInner(animationButton), GetPressedInner(animationButton), GetNormalInner(animationButton)};
}

}  // namespace AnimationButtonUtil

// Belongs before the first lookup: it replaces only the roots, and results already cached, misses
// included, stay as they are.
void AnimationButtonAccess::Init(LookupRoot animationButton) {
  _inners = AnimationButtonUtil::GetInners(animationButton);
}

void AnimationButtonAccess::SetText(const std::string& innerPath, const std::string& text) {
  ForEach<Text>(innerPath, [&](Text& label) { label.text = text; });
}

void AnimationButtonAccess::SetActive(const std::string& innerPath, bool active) {
  ForEach<Node>(innerPath, [&](Node& node) { node.SetActive(active); });
}

}  // namespace App::Layer::Game::UI
