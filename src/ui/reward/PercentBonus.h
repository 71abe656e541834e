#pragma once

#include "data/reward/PrizeDef.h"
#include "foundation/scene/ObjectItem.h"
#include "foundation/update/ManagedUpdater.h"
#include "ui/reward/percent/PercentBonusRequests.h"

namespace App::Layer::Game {

class PercentBonusView;

// The screen on which a gauge fills towards a prize skin. It picks one of its two views for the whole run and passes
// everything on to it.
class PercentBonus : public ManagedMonoUpdaterWithUpdater {
 public:
  // The platform mode has the light slider, the arena the circle. Everything else needs this first.
  void Init(bool isLightSliderUi);
  PercentBonusRequests& Requests() const;

  // Prepares a showing. False without a row, or when its prize is no skin.
  bool Setup(const Data::PercentBonusDef* percentBonusDef, int beforePoint, int currentPoint, int maxPoint);
  // Once the screen is visible.
  void StartShowing();

  // The outcomes of the four requests. False brings the offer back.
  void ResultGetByAd(bool result);
  void ResultGetNoThanksByAd(bool result);
  void ResultPercentAddByAd(bool result, int newPercent);
  void ResultPercentAddNoThanksByAd(bool result);

 private:
  ObjectItem<PercentBonusView> _percentBonusGUI{"PercentBonusPercentCircle"};
  ObjectItem<PercentBonusView> _percentBonusGUILightSlider{"PercentBonusLightSlider"};

  Ref<PercentBonusView> _view;
};

}  // namespace App::Layer::Game
