#pragma once

#include <array>

#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "foundation/scene/ObjectItem.h"

namespace App::Layer::Game {

// Holds the prisoner's model, chooses her motion and shows her call for help.
class PrisonGirlModelContainer : public Component {
 public:
  enum class eHelpType { Big, Small };
  enum class eAnimationState { Fear1, Fear2, Fear3, JumpHappy, Dance1, Dance2, Dance3, Wave1, Wave2 };
  // The animator's booleans, by state. Exactly one of them is true.
  static constexpr std::array kAnimationStateNames{"Fear1",  "Fear2",  "Fear3", "JumpHappy", "Dance1",
                                                   "Dance2", "Dance3", "Wave1", "Wave2"};
  static constexpr int kFearCount = 3;
  static constexpr int kDanceCount = 3;
  static constexpr int kWaveCount = 2;

  // Takes the model as a child.
  void SetModel(Node& model);

  void SetActiveHelp(bool isActive);
  void SelectHelp(eHelpType helpType);
  void UpdateHelpActive();

  // Motions are numbered from 1; any other number gives the first.
  void MotionFear(int num) { SetNumberedState(eAnimationState::Fear1, kFearCount, num); }
  void MotionJump() { SetState(eAnimationState::JumpHappy); }
  void MotionDance(int num) { SetNumberedState(eAnimationState::Dance1, kDanceCount, num); }
  void MotionWave(int num) { SetNumberedState(eAnimationState::Wave1, kWaveCount, num); }

 private:
  ObjectItem<Node> _modelParent{"Model"};
  ObjectItem<Node> _help{"Help"};
  ObjectItem<Node> _helpSmall{"HelpSmall"};

  void SetNumberedState(eAnimationState first, int count, int num);
  void SetState(eAnimationState state);

  Ref<Animator> _animator;
  bool _helpActiveStatus = true;
  eHelpType _helpType = eHelpType::Big;
};

// A balloon that pops up, trembles and shrinks away, over and over while it is shown.
class GirlInPrisonHelpBillboardAnimation : public Component {
 public:
  Vec3 scale{1};
  float shakePower = 0.07f;

  auto Authored() { return std::tie(scale, shakePower); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  Sequence _loop;
  Vec3 _restPosition{0};
};

}  // namespace App::Layer::Game
