#pragma once

#include <vector>

#include "data/level/LevelData.h"
#include "layer/battle/BattleLogic.h"
#include "layer/platform/PtPGameWorld.h"

namespace App::Layer::Game {

// Which level a platform-mode battle plays.
struct PtPStageInfo {
  int cupIndex = 0;
  int stageIndex = 0;
  LevelData levelData;
  std::vector<LevelData> levelListForProgress;  // its area's levels, then the first of the next area
};

// What the platform battle and the mowing level share: the menu buttons before a fight, the count-in and the win
// timeline with its ribbon, key, new-area popup, leap and roulette.
class PtPBattleLogic : public BattleLogic {
 public:
  void Init(PtPGameWorld& world, const BattleViews& views, BattleRequests requests);
  void SetStageIndexInfo(PtPStageInfo stage);
  void Clear() override;
  // The shop has closed: the battle gets its picture back.
  void OnClosedSkinSelect();

 protected:
  void ReadyExternals() override;
  void StartPlay() override;

  void BeginCountIn();
  void ShowMenuButtons(bool show);
  void ShowHpSliders(bool show);
  void SetActiveWeaponIcon(bool active);
  void EndPlatform();
  void FreezeOnVictory();
  // The ribbon comes `escapeDelay` steps into the dance.
  void StartWinTimeline(int escapeDelay, Action onFirstStep = {});
  virtual void MoveOut();
  bool PlayerIsBusy() const { return _inputLogic.IsDrawing() || _inputLogic.IsJoystickUsing(); }

  Ref<PtPGameWorld> _ptpWorld;
  PtPStageInfo _stage;

 private:
  void ShowJudge(int value) override { _frontScreen->ShowJudgeLevel(value); }
  void BindMenuButton(Event<>& button, Action request, bool coversBattle);
  void ShowBattle(bool show);
  void MoveOutAfterNewArea();
};

}  // namespace App::Layer::Game
