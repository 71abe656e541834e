/*
 * Spins the body and slows it over chosen turns. Each step finds how far the current run of slowed
 * turns has gone, moves the speed towards the matching target, adds the step to the angle and turn
 * count, and turns the body. The count ignores direction, so the cycle works alike both ways.
 */
#include "actor/ai/rotate/AutoRotate_Swing.h"

#include <cmath>

namespace App::Layer::Game::Actor {
namespace {

// Ends the search in a cycle whose every turn is slowed.
constexpr int kMaxSlowTurnsBeside = 10;

}  // namespace

void AutoRotate_Swing::UpdateOne(Node& body, const Node* /*target*/) {
  // While a new weapon brakes the spin, the last value stands.
  if (!IsChangingWeapon()) _swingSpeedNormalize = SpeedWithinCycle();
  RecoverSpeed(rotateData.rot_speed_max * Lerp(SlowDownSpeedMin(), 1.f, _swingSpeedNormalize));

  _sumRotateEuler += StepDegrees(CurrentRotSpeed());
  // Carries full turns over: 365 degrees become one turn and 5 degrees.
  const int wholeTurns = static_cast<int>(_sumRotateEuler) / 360;
  _sumRotateEuler -= static_cast<float>(360 * wholeTurns);
  _sumRotateCount += wholeTurns;
  Spin(body);
}

void AutoRotate_Swing::ResetRotate() {
  AutoRotate::ResetRotate();
  ResetRotateSlowDown();
}

void AutoRotate_Swing::ResetRotateSlowDown() {
  _sumRotateEuler = 0;
  _sumRotateCount = 0;
  _swingSpeedNormalize = 0;
}

float AutoRotate_Swing::SlowDownSpeedMin() const {
  return Lerp(SlowDownMinSpeedRangeNear, SlowDownMinSpeedRangeFar, FarPointNormalize());
}

float AutoRotate_Swing::FarPointNormalize() const {
  if (FarPointMagnitude <= FarPointMin) return 0;
  return FarPointMagnitude >= FarPointMax ? 1 : InverseLerp(FarPointMin, FarPointMax, FarPointMagnitude);
}

bool AutoRotate_Swing::IsSlowDownMode(int rotateCount) const {
  const int length = static_cast<int>(SwingCycle.size());
  // The double remainder keeps the index in range for negative turns: in a cycle of five, -1
  // becomes 4.
  return length > 0 && SwingCycle[(rotateCount % length + length) % length];
}

float AutoRotate_Swing::SpeedWithinCycle() const {
  const int turn = _sumRotateCount + CycleOffset;
  if (!IsSlowDownMode(turn)) return 1;
  const auto before = static_cast<float>(SlowTurnsBeside(turn, -1));
  const auto after = static_cast<float>(SlowTurnsBeside(turn, 1));
  // With turns 3 and 4 slowed, halfway through turn 3 is (0 + 0.5) / 2 = 0.25 and gives 0.5. The
  // start of turn 4 is 0.5 and gives 0, the bottom.
  const float shareOfRun = (before + _sumRotateEuler / 360) / (before + 1 + after);
  return 0.5f + 0.5f * std::cos(2 * kPi * shareOfRun);
}

int AutoRotate_Swing::SlowTurnsBeside(int rotateCount, int direction) const {
  int count = 0;
  while (count < kMaxSlowTurnsBeside && IsSlowDownMode(rotateCount + direction * (count + 1))) ++count;
  return count;
}

}  // namespace App::Layer::Game::Actor
