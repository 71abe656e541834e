#pragma once

#include <array>
#include <vector>

#include "data/StringSprites.h"
#include "data/reward/PrizeData.h"
#include "engine/tween/Tween.h"
#include "foundation/update/ManagedUpdater.h"
#include "ui/reward/select/SelectGetUICell.h"

namespace App::Layer::Game {

// The row of prize cards and its frame. Hiding it stops its animations.
class SelectGetUI : public ManagedMonoUpdaterWithUpdater {
 public:
  // Replaces the cards of the last showing.
  void CreateCells(const std::vector<Data::PrizeData>& prizes);
  // Everything invisible.
  void SetToDefaultView() { SetComplete(false); }
  // Fades the frame in, deals the cards one by one and leaves them pulsing.
  void ShowAnimation(Action onCompleteShow);

  Callback<void(int index)> OnClickCell;

  StringSprites ActorStringSprites;
  StringSprites WeaponStringSprites;
  StringSprites coinSprites;

 private:
  void OnDisable() override { KillAnimation(); }
  void SetComplete(bool complete);
  void PlayCellAssertion();
  void KillAnimation();

  std::array<ObjectItem<CanvasGroup>, 4> _frameGroups{
      {{"BG"}, {"Size/TitleBGImage"}, {"Size/TitleText"}, {"Size/GridBgImage"}}};
  ObjectItem<CanvasGroup> _objSubTitleCanvasGroup{"Size/SubTitleText"};
  ObjectItem<Node> _cellResource{"Size/res/Cell"};
  ObjectItem<Node> _gird{"Size/SelectGrid"};

  std::vector<Ref<SelectGetUICell>> _cells;
  Sequence _openSequence;
  Sequence _cellAssertions;
};

}  // namespace App::Layer::Game
