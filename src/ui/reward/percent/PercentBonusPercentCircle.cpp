/*
 * Ties the brightness of the prize to the gauge: the colours of the new model are recorded and
 * dimmed, and a count that ends full brings them back.
 */
#include "ui/reward/percent/PercentBonusPercentCircle.h"

#include "actor/controller/PCController.h"
#include "engine/render/MeshRenderer.h"

namespace App::Layer::Game {

void PercentBonusPercentCircle::InitView() {
  PercentBonusView::InitView();
  _readout.Init(_objCirclePercent.Require(this));
}

void PercentBonusPercentCircle::OnPrizeSetUp() {
  // A part that is still there from the last showing must not be dimmed twice.
  SetBrightness(1);
  _prizePaints.clear();

  const Node& prize = IsWeaponMode() ? WeaponNode() : Character()->Body();
  for (MeshRenderer* renderer : prize.GetAllInChildren<MeshRenderer>(true)) {
    _prizePaints.push_back({renderer, renderer->color});
  }
  SetBrightness(0);
}

void PercentBonusPercentCircle::SetBrightness(float brightness) {
  constexpr float kDimmed = 0.6f;
  // Brightness 0.5 gives a factor of 0.8. It multiplies the recorded colour, not the current one,
  // so repeated calls do not add up.
  const float value = Lerp(kDimmed, 1, brightness);
  for (const auto& [renderer, ownColor] : _prizePaints) {
    if (renderer) renderer->color = ownColor * Color{value, value, value};
  }
}

}  // namespace App::Layer::Game
