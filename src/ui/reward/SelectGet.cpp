/*
 * Shows a set of prize cards and reports the first tap that counts. One flag holds taps back until
 * the deal animation has ended, the other drops those after the first, and AsyncShow resets both
 * for the next showing.
 */
#include "ui/reward/SelectGet.h"

#include "foundation/vibration/VibrateWrap.h"
#include "ui/reward/select/SelectGetUI.h"

namespace App::Layer::Game {

void SelectGet::Init() {
  Hide();
  SelectGetUI& view = selectGetUI.Require(this);
  view.SetToDefaultView();
  view.OnClickCell = [this](int index) { OnClickCell(index); };
}

void SelectGet::AsyncShow(const std::vector<Data::PrizeData>& prizeDataList) {
  _waitingShow = true;
  _waitingSelectResult = false;

  SelectGetUI& view = selectGetUI.Require(this);
  view.GetNode().SetActive(true);
  view.CreateCells(prizeDataList);
  view.SetToDefaultView();
  view.ShowAnimation([this] { _waitingShow = false; });
}

void SelectGet::Hide() { selectGetUI.Require(this).GetNode().SetActive(false); }

void SelectGet::OnClickCell(int index) {
  if (_waitingShow || _waitingSelectResult) return;
  // Set before OnSelect, so that a handler which starts a new showing at once keeps the flag that
  // AsyncShow has cleared.
  _waitingSelectResult = true;
  VibrateWrap::Vibrate(VibrateWrap::eVibrateType::Button);
  OnSelect(index);
}

}  // namespace App::Layer::Game
