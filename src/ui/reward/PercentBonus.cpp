/*
 * Puts one of two gauge views on the screen and hands later calls to it. Only the chosen view is
 * initialised and updated; the other is just switched off. For each showing the owner calls Setup,
 * then StartShowing, and returns the outcome of a request through the matching Result method.
 */
#include "ui/reward/PercentBonus.h"

#include "ui/reward/percent/PercentBonusView.h"

namespace App::Layer::Game {

void PercentBonus::Init(bool isLightSliderUi) {
  PercentBonusView& circle = _percentBonusGUI.Require(this);
  PercentBonusView& lightSlider = _percentBonusGUILightSlider.Require(this);
  _view = isLightSliderUi ? lightSlider : circle;
  _view->InitView();
  circle.GetNode().SetActive(!isLightSliderUi);
  lightSlider.GetNode().SetActive(isLightSliderUi);
  _updater.Add(*_view);
}

PercentBonusRequests& PercentBonus::Requests() const { return _view->requests; }

bool PercentBonus::Setup(const Data::PercentBonusDef* percentBonusDef, int beforePoint, int currentPoint,
                         int maxPoint) {
  // A null row ends the check before it is dereferenced, and the view stays as it was.
  return percentBonusDef && _view->Setup(*percentBonusDef, beforePoint, currentPoint, maxPoint);
}

void PercentBonus::StartShowing() { _view->StartShowing(); }

void PercentBonus::ResultGetByAd(bool result) {
  if (!result) _view->OfferAgain();
}

void PercentBonus::ResultGetNoThanksByAd(bool result) { ResultGetByAd(result); }

void PercentBonus::ResultPercentAddByAd(bool result, int newPercent) {
  // `newPercent` matters only on success; a failure ignores it and repeats the offer.
  result ? _view->CountOnTo(newPercent) : _view->OfferAgain();
}

void PercentBonus::ResultPercentAddNoThanksByAd(bool result) { ResultGetByAd(result); }

}  // namespace App::Layer::Game
