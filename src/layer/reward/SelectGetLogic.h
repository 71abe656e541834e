#pragma once

#include <vector>

#include "data/reward/PrizeData.h"
#include "layer/BaseLogic.h"

namespace App::Layer::Game {

class SelectGet;

// The offer of one prize out of a few. Add it, then Show. A choice is only reported: the layer grants it and hides.
class SelectGetLogic : public BaseLogic {
 public:
  void Init(SelectGet& selectGet);
  void Show(const std::vector<Data::PrizeData>& prizeDataList);
  void Hide();

  void OnAddedUpdater() override;
  void OnRemovedUpdater() override;

  Callback<void(const Data::PrizeData&)> OnSelect;

 private:
  void OnSelectGet(int index);

  Ref<SelectGet> _selectGet;
  std::vector<Data::PrizeData> _prizeDataList;
};

}  // namespace App::Layer::Game
