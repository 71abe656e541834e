#pragma once

#include "foundation/vibration/VibrateWrap.h"
#include "layer/platform/BonusLevelPlatformPlayLogic.h"
#include "layer/platform/MowingPowerUps.h"
#include "layer/platform/PtPBattleLogic.h"

namespace App::Layer::Game {

// The mowing level: no opponents and no drawing. The player steers a ready-made blade through a field of plants.
class PtPBonusLevelGameLogic : public PtPBattleLogic {
 private:
  void UpdateInit() override;
  void TakeOpeningPoses() override { Player().AnimReady(); }
  void UpdatePlayWait() override;
  void StartPlay() override;
  void Judge() override;
  void OnPickUp(eItem itemType) override;
  void OnBrokenOnce(int brokenCount, int sumCount, Vec3 position);
  bool StepEnding() override;
  void StartWinSequence() override;

  BonusLevelPlatformPlayLogic _currentPlatformLogic;
  MowingPowerUps _powerUps;
  int _extendWeaponItemSpawnedCount = 0;
  VibrateContinuously _brokenObjectVibrateContinuously{VibrateWrap::eVibrateType::WeakShort, 0.05f};
};

}  // namespace App::Layer::Game
