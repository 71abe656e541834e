// What a finished level does to the save: stage and cup, keys, the percent prize's gauge and coins.
#pragma once

#include "data/reward/PrizeDef.h"
#include "layer/LevelOutcome.h"

namespace App::Layer::Game {

struct StageProgressCalcData {
  bool isBonus = false;         // the keys are complete: the chests follow
  bool isPercentBonus = false;  // the gauge rose: its screen follows
  bool isNotHavingBestBonus = false;
  const Data::PercentBonusDef* percentBonusDef = nullptr;

  int nextStageIndex = 0;
  int nextCupIndex = 0;
  int nextCupPowerLevel = 0;
  int nextCupSpeedLevel = 0;
  int nextKeyCount = 0;
  int nextCoin = 0;

  int percent = 0;
  int nextPercent = 0;  // back at 0 once the gauge is full
  int nextPercentWithoutResetOnMax = 0;
  float nextPercentProgress = 0;
};

// Reads the save and writes nothing. `winEarnsKey`: the level holds a key.
StageProgressCalcData CalcProgressInfo(const LevelOutcome& outcome, bool winEarnsKey);
void SaveProgress(const StageProgressCalcData& progress);

// The gauge after `addPercent` more points.
struct PercentGauge {
  explicit PercentGauge(int addPercent);

  int points;   // at most the maximum
  int carried;  // what the save keeps: 0 once it is full
  float progress;
};

}  // namespace App::Layer::Game
