/*
 * Turns requests for a motion or a help balloon into animator booleans and active nodes. SetModel
 * has to come first, since a motion asked for without an animator is dropped. A balloon shows only
 * while help is on and its size is selected, so both setters end in the same refresh.
 */
#include "effect/rescue/PrisonGirlModelContainer.h"

#include "engine/tween/Tweens.h"

namespace App::Layer::Game {

void PrisonGirlModelContainer::SetModel(Node& model) {
  _animator = model.GetInChildren<Animator>(true);
  Node* parent = _modelParent.Get(this);
  model.SetParent(parent ? *parent : GetNode(), false);
}

void PrisonGirlModelContainer::SetActiveHelp(bool isActive) {
  _helpActiveStatus = isActive;
  UpdateHelpActive();
}

void PrisonGirlModelContainer::SelectHelp(eHelpType helpType) {
  _helpType = helpType;
  UpdateHelpActive();
}

void PrisonGirlModelContainer::UpdateHelpActive() {
  if (Node* big = _help.Get(this)) big->SetActive(_helpActiveStatus && _helpType == eHelpType::Big);
  if (Node* small = _helpSmall.Get(this)) small->SetActive(_helpActiveStatus && _helpType == eHelpType::Small);
}

// With Dance1 first and a count of 3, number 2 gives Dance2, while 0 or 4 gives Dance1. States of
// one group must stay adjacent in the enum.
void PrisonGirlModelContainer::SetNumberedState(eAnimationState first, int count, int num) {
  const int offset = num >= 1 && num <= count ? num - 1 : 0;
  SetState(static_cast<eAnimationState>(static_cast<int>(first) + offset));
}

// The enum's order must match that of the names, because the state serves as an index into them.
void PrisonGirlModelContainer::SetState(eAnimationState state) {
  if (!_animator) return;
  for (size_t index = 0; index < kAnimationStateNames.size(); ++index) {
    _animator->SetBool(kAnimationStateNames[index], index == static_cast<size_t>(state));
  }
}

void GirlInPrisonHelpBillboardAnimation::OnEnable() {
  Node& balloon = GetNode().SetLocalScale(0);
  // Read before the shaking starts, so that OnDisable has an undisturbed position to return to.
  _restPosition = balloon.LocalPosition();
  _loop = Sequence::Create()
              .Append(Tweens::Scale(balloon, scale, 0.4f).SetEase(EaseType::InCubic))
              .Append(Tweens::ShakePosition(balloon, 1.2f, {.strength = shakePower}))
              .Append(Tweens::Scale(balloon, kZero, 0.3f).SetEase(EaseType::InCubic))
              .AppendInterval(0.4f)
              .SetLoops(Tween::kForever)
              .SetLink(*this);
}

void GirlInPrisonHelpBillboardAnimation::OnDisable() {
  _loop.Kill();
  // Or a balloon hidden in mid-shake would wander off over the levels.
  GetNode().SetLocalPosition(_restPosition);
}

}  // namespace App::Layer::Game
