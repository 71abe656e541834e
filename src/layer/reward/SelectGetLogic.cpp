/*
 * Offers a few prizes and passes the chosen one to OnSelect. The screen's node is visible while
 * the logic is in the updater.
 */
#include "layer/reward/SelectGetLogic.h"

#include "ui/reward/SelectGet.h"

namespace App::Layer::Game {

void SelectGetLogic::Init(SelectGet& selectGet) {
  _selectGet = selectGet;
  selectGet.GetNode().SetActive(false);
  selectGet.OnSelect = WhileLive([this](int index) { OnSelectGet(index); });
}

void SelectGetLogic::Show(const std::vector<Data::PrizeData>& prizeDataList) {
  // The screen reports a choice as an index, so this copy must be the same list it was given.
  _prizeDataList = prizeDataList;
  _selectGet->AsyncShow(_prizeDataList);
}

void SelectGetLogic::Hide() {
  _selectGet->Hide();
  _selectGet->GetNode().SetActive(false);
}

void SelectGetLogic::OnAddedUpdater() {
  BaseLogic::OnAddedUpdater();
  _selectGet->GetNode().SetActive(true);
}

void SelectGetLogic::OnRemovedUpdater() {
  BaseLogic::OnRemovedUpdater();
  _selectGet->GetNode().SetActive(false);
}

void SelectGetLogic::OnSelectGet(int index) {
  // An index outside the current list is ignored, which covers an empty list too.
  if (index < 0 || index >= std::ssize(_prizeDataList)) return;
  const Data::PrizeData prize = _prizeDataList[index];  // the listener may show another list
  OnSelect(prize);
}

}  // namespace App::Layer::Game
