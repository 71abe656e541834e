/*
 * Keeps the latest value of each lasting setting that a fighter gives its inner AI. A replay reads
 * the values without clearing them, so it can be repeated. Passing events such as a reset or a
 * step are not kept, since they fall through to the empty base methods.
 */
#pragma once

#include <utility>

#include "actor/ai/inner/PtpAI_TargetInnerEvent.h"

namespace App::Layer::Game::Actor {

// Listens in on what a fighter tells its inner AI, so that a newly chosen one can be brought up to date.
class PtpAI_TargetInnerEventBackup final : public PtpAI_TargetInnerEvent {
 public:
  void SendEventsFromBackData(PtpAI_TargetInnerEvent& ai) const;
  bool HasBody() const { return _control.has_value(); }

  void SetSwingCycle(const std::vector<bool>& cycle, int cycleOffset) override { _swingCycle = {cycle, cycleOffset}; }
  void SetSwingMinSpeedRange(float near, float far) override { _swingMinSpeedRange = Range{near, far}; }
  void SetSwingFarPointRange(float near, float far) override { _swingFarPointRange = Range{near, far}; }
  void InitBody(const ControlObject& control) override { _control = control; }
  void OnChangeRotateSpeedAmp(float rotateSpeedAmp) override { _rotateSpeedAmp = rotateSpeedAmp; }
  void OnChangeWeaponFarDistance(float farDistance) override { _farDistance = farDistance; }
  void OnCreateWeapon() override { _hasWeapon = true; }
  // Not an event of the interface, so it must be called on the backup itself. Without it, a replay
  // would announce a weapon that is gone.
  void OnClearWeapon() { _hasWeapon = false; }

 private:
  struct Range {
    float near;
    float far;
  };

  // While this is empty, nothing is replayed, whatever else is stored.
  std::optional<ControlObject> _control;
  std::optional<std::pair<std::vector<bool>, int>> _swingCycle;
  std::optional<Range> _swingMinSpeedRange;
  std::optional<Range> _swingFarPointRange;
  std::optional<float> _rotateSpeedAmp;
  std::optional<float> _farDistance;
  bool _hasWeapon = false;
};

}  // namespace App::Layer::Game::Actor
