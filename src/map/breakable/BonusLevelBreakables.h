#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/level/BonusLevelDataModel.h"
#include "foundation/scene/ObjectItem.h"
#include "map/breakable/BonusLevelBreakableObject.h"

namespace App::Layer::Game::BonusLevelBreakable {

using PositionCells = std::vector<BonusLevelBreakablePositionCell>;

// The field of a mowing level: one object for each cell of a layout, made from the template that the cell names.
class BonusLevelBreakables : public Component {
 public:
  // Reads the templates, once.
  void Init();

  // Replaces the current objects. False when the scene has no place for them.
  bool CreateBreakables(PositionCells cells);
  // With the cells given last; false when there never were any.
  bool ReCreateBreakables();
  void ClearBreakableObjects();

  int CountBroken() const;
  int GetObjectCount() const { return static_cast<int>(_breakableObjects.size()); }
  // The cells given last, or null. They survive a clear.
  const PositionCells* GetCacheData() const { return _cells ? &*_cells : nullptr; }

  // Asked about a cell that names no template: true when it has been dealt with.
  Callback<bool(const BonusLevelBreakablePositionCell& cell)> CreateNotBreakableCallback;
  Callback<void(int brokenCount, int totalCount, Vec3 position)> OnBroken;
  // Straight after the last OnBroken.
  Action OnBrokenAll;

 private:
  ObjectItem<Node> _templates{"res"};
  ObjectItem<Node> _field{"src"};

  void Plant(const BonusLevelBreakablePositionCell& cell, Node& field);
  void Report(const BonusLevelBreakableObject& object) const;

  std::map<std::string, Ref<Node>> _resCache;
  std::vector<Ref<BonusLevelBreakableObject>> _breakableObjects;
  std::optional<PositionCells> _cells;
};

}  // namespace App::Layer::Game::BonusLevelBreakable
