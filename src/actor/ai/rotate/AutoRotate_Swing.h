#pragma once

#include <vector>

#include "actor/ai/rotate/RotateBase.h"

namespace App::Layer::Game::Actor {

// A spin that takes a breath: over each run of slowed turns in its cycle, the speed dips to a minimum and comes back.
// The longer the weapon, the deeper the dip.
class AutoRotate_Swing : public AutoRotate {
 public:
  void UpdateOne(Node& body, const Node* target) override;
  void ResetRotate() override;
  // Back to the top of the cycle, at the speed it has.
  void ResetRotateSlowDown();

  // 1 at full speed, 0 at the bottom of a dip.
  float SwingSpeedNormalize() const { return _swingSpeedNormalize; }
  // The share of the top speed that is left at the bottom.
  float SlowDownSpeedMin() const;
  bool IsSlowDownMode(int rotateCount) const;

  // Which successive whole turns are slowed.
  std::vector<bool> SwingCycle{false, false, false, true, true};
  int CycleOffset = 0;

  // SlowDownSpeedMin runs from Near to Far as the weapon's reach runs from Min to Max.
  float SlowDownMinSpeedRangeNear = 1;
  float SlowDownMinSpeedRangeFar = 0.2f;
  float FarPointMagnitude = 0;
  float FarPointMin = 0.2f;
  float FarPointMax = 0.8f;

 private:
  float FarPointNormalize() const;
  float SpeedWithinCycle() const;
  int SlowTurnsBeside(int rotateCount, int direction) const;

  float _sumRotateEuler = 0;  // within the current turn
  int _sumRotateCount = 0;
  float _swingSpeedNormalize = 0;
};

}  // namespace App::Layer::Game::Actor
