#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace App {

// One thing to mow, or an item, at (x, 0, y).
struct BonusLevelBreakablePositionCell {
  std::string value;
  float x = 0;
  float y = 0;
};

struct BonusLevelData {
  std::string BreakableDataName;
  std::vector<BonusLevelBreakablePositionCell> PositionCells;
};

namespace Layer::Game::Data {

class Tables;

// The pictures that the mowing levels are planted in.
class BonusLevelDataModel {
 public:
  static constexpr std::string_view BreakableObjectDataPath = "settings/BonusLevelBreakableObjectTable";

  void Init(Tables& tables);
  // Null when there is no such layout.
  const BonusLevelData* TryGetBonusLevelData(std::string_view bonusLevelName) const;

 private:
  std::map<std::string, BonusLevelData, std::less<>> _data;
};

}  // namespace Layer::Game::Data
}  // namespace App
