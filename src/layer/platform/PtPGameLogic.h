#pragma once

#include "layer/platform/PtPBattleLogic.h"

namespace App::Layer::Game {

// An ordinary level: on each platform the player draws a weapon and clears a wave, then jumps to the next.
// The prisoner waits on the last one. Losing any platform loses the level.
class PtPGameLogic : public PtPBattleLogic {
 public:
  PtPGameLogic();

 private:
  bool IsLastPlatform() const { return _groundIndex >= _stage.levelData.PlatformLength() - 1; }
  // The player and both allies, shown or not.
  std::vector<Actor::BaseCharController*> Party() const;

  void UpdateInit() override;
  void TakeOpeningPoses() override;
  void UpdatePlayWait() override;
  void OpenPlatform();
  void StartPlay() override;
  void Judge() override;
  void PauseWhileRedrawing();
  void OnResultOncePlatform(eResultStatus resultStatus);
  void JumpToNextPlatform();
  void UpdateMoveNext();
  void UpdateWaitPlatformContinueCallback();
  void ReleaseFallenWeapons();
  void StartWinSequence() override;
  void MoveOut() override;
  void StartLoseSequence(Actor::NPCController* hitter) override;

  PlatformPlayLogic _currentPlatformLogic;
  bool _waitingPlatformCallback = false;
};

}  // namespace App::Layer::Game
