/*
 * Offers prizes to choose from at certain stages. Init reads the prizes and the events from the
 * sheets of the same preset as the level designs. FindCurrentSelectGetEventName tells which event
 * is due, and GetNotHavingPrizeList what can be offered.
 */
#include "data/reward/SelectGetModel.h"

#include <algorithm>

#include "data/level/MultiPlatformLevelDesignModel.h"
#include "data/table/Tables.h"
#include "foundation/util/Text.h"

namespace App::Layer::Game::Data {

void SelectGetModel::Init(Tables& tables, int abInt) {
  *this = {};
  const std::string path = MultiPlatformLevelDesignModel::DataPath(abInt);
  for (const SheetRow& row : tables.GetSheet(path, "select_get_def").Rows) {
    Prizes.push_back(PrizeDef::Read(row, tables));
  }
  for (const SheetRow& row : tables.GetSheet(path, "select_get_level_def").Rows) {
    Events.push_back({.SelectGetName = row.Text(0), .TargetStageIndex = row.Int(1)});
  }
}

std::vector<PrizeData> SelectGetModel::GetNotHavingPrizeList(const OwnershipTest& isHavingWeapon,
                                                             const OwnershipTest& isHavingActor) const {
  std::vector<PrizeData> offered;
  for (const PrizeDef& prize : Prizes) {
    // Coin prizes are never owned, so they stay on offer.
    if (prize.PrizeType == ePrizeType::None || prize.IsOwned(isHavingWeapon, isHavingActor)) continue;
    offered.push_back(prize.ToPrize());
  }
  return offered;
}

std::optional<std::string> SelectGetModel::FindCurrentSelectGetEventName(
    int currentStageIndex, const std::vector<std::string>& executedEventNames) const {
  const SelectGetLevelDef* current = nullptr;
  for (const SelectGetLevelDef& event : Events) {
    const std::string& name = event.SelectGetName;
    // An event stays due after its stage has passed, until its name is among the executed ones.
    if (event.TargetStageIndex > currentStageIndex || IsBlank(name)) continue;
    if (std::ranges::find(executedEventNames, name) != executedEventNames.end()) continue;
    // The lowest target wins, and the earlier row on a tie. At stage 12, with events for 10, 5 and
    // 20 still open, the one for 5 is chosen.
    if (current && (event.TargetStageIndex >= current->TargetStageIndex || name == current->SelectGetName)) continue;
    current = &event;
  }
  if (!current) return std::nullopt;
  return current->SelectGetName;
}

}  // namespace App::Layer::Game::Data
