#pragma once

#include <vector>

#include "ui/reward/percent/PercentBonusView.h"

namespace Engine {
class MeshRenderer;
}

namespace App::Layer::Game {

// The arena's view of the prize gauge: a ring closes around a dimmed prize, which lights up as the ring is completed.
class PercentBonusPercentCircle : public PercentBonusView {
 public:
  PercentBonusPercentCircle() : PercentBonusView({.countUpDelaySec = 0.8f}) {}

  void InitView() override;

 private:
  struct Paint {
    Ref<MeshRenderer> renderer;
    Color ownColor;
  };

  PercentReadout& Readout() override { return _readout; }
  void OnPrizeSetUp() override;
  void OnFilling(float share) override { SetBrightness(share); }
  // From 0, dimmed, to 1.
  void SetBrightness(float brightness);

  ObjectItem<Node> _objCirclePercent{"Canvas/Percent"};

  PercentBonusCirclePercent _readout;
  std::vector<Paint> _prizePaints;
};

}  // namespace App::Layer::Game
