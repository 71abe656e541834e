#pragma once

#include <vector>

#include "data/reward/PrizeData.h"
#include "foundation/scene/ObjectItem.h"
#include "foundation/update/ManagedUpdater.h"

namespace App::Layer::Game {

class SelectGetUI;

// The choose-one screen. It reports one tapped card for each showing, and none before all have been dealt.
class SelectGet : public ManagedMonoUpdaterWithUpdater {
 public:
  void Init();
  void AsyncShow(const std::vector<Data::PrizeData>& prizeDataList);
  void Hide();

  Callback<void(int index)> OnSelect;

 private:
  void OnClickCell(int index);

  ObjectItem<SelectGetUI> selectGetUI{"SelectGetUI"};

  bool _waitingShow = false;
  bool _waitingSelectResult = false;
};

}  // namespace App::Layer::Game
