// Small motions that a scene attaches to an element and that run while it is shown.
#pragma once

#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace App {
namespace TweenComponents {

// A heartbeat that draws the eye to a button.
class TweenScaleAssertionLoop : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override { _loop.Kill(true); }

  Sequence _loop;
};

// A gentle swell.
class TweenScaleAssertionWaveLoop : public Component {
 public:
  float minScale = 1;
  float maxScale = 1.08f;
  float biggerDuration = 0.4f;
  float smallerDuration = 0.4f;
  float loopInterval = 0;

  auto Authored() { return std::tie(minScale, maxScale, biggerDuration, smallerDuration, loopInterval); }

 private:
  void OnEnable() override;
  void OnDisable() override { _loop.Kill(true); }

  Sequence _loop;
};

class UITweenRotationZ : public Component {
 public:
  float rotateSpeedEulerPerSec = 0;

  auto Authored() { return std::tie(rotateSpeedEulerPerSec); }

 private:
  void OnUpdate() override;
};

}  // namespace TweenComponents

using TweenComponents::TweenScaleAssertionLoop;
using TweenComponents::TweenScaleAssertionWaveLoop;
using TweenComponents::UITweenRotationZ;

}  // namespace App
