#pragma once

#include "foundation/Prelude.h"

namespace App::VeskCollecting {

// Spins the loading icon.
class VeskSplash_RotationTween : public Component {
 public:
  enum class eUpdateMode { ScaledTime, UnScaledTime };

  eUpdateMode updateMode = eUpdateMode::ScaledTime;
  Vec3 speed{0};  // degrees a second about each axis

  auto Authored() { return std::tie(updateMode, speed); }

 private:
  void OnUpdate() override {
    const float seconds = updateMode == eUpdateMode::UnScaledTime ? Time::UnscaledDelta() : Time::Delta();
    GetNode().SetLocalEuler(GetNode().LocalEuler() + speed * seconds);
  }
};

}  // namespace App::VeskCollecting
