#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/reward/PrizeDef.h"

namespace App::Layer::Game::Data {

struct SelectGetLevelDef {
  std::string SelectGetName;
  // The total stage index from which the event is due.
  int TargetStageIndex = 0;
};

// The choose-one prizes and the levels that offer them. They live in the preset's level design file.
class SelectGetModel {
 public:
  std::vector<PrizeDef> Prizes;
  std::vector<SelectGetLevelDef> Events;

  void Init(Tables& tables, int abInt);

  // Every coin row and every skin not owned yet, in file order.
  std::vector<PrizeData> GetNotHavingPrizeList(const OwnershipTest& isHavingWeapon,
                                               const OwnershipTest& isHavingActor) const;
  // The earliest event that is due and has not been taken.
  std::optional<std::string> FindCurrentSelectGetEventName(int currentStageIndex,
                                                           const std::vector<std::string>& executedEventNames) const;
};

}  // namespace App::Layer::Game::Data
