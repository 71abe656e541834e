/*
 * Builds a field of breakable objects from layout cells and tells listeners how many are broken.
 * Init fills the template cache that Plant searches by cell value, so it has to run before the
 * first creation. CreateBreakables stores the cells and hands over to ReCreateBreakables, which
 * clears and plants again; a planted object calls back into Report when a contact breaks it.
 */
#include "map/breakable/BonusLevelBreakables.h"

#include <algorithm>

#include "engine/math/Random.h"

namespace App::Layer::Game::BonusLevelBreakable {

void BonusLevelBreakables::Init() {
  const Node* templates = _templates.Get(this);
  if (!templates) return Log::Error("キャッシュ親が見つかりません。");
  for (Node* source : templates->Children()) {
    // The first template of a name stays in the cache; a later duplicate is only logged.
    if (!_resCache.emplace(source->Name(), source).second) Log::Error("Two breakables are named {}", source->Name());
  }
}

bool BonusLevelBreakables::CreateBreakables(PositionCells cells) {
  _cells = std::move(cells);
  return ReCreateBreakables();
}

bool BonusLevelBreakables::ReCreateBreakables() {
  if (!_cells) return false;
  // Clearing comes before the field check, so a failure leaves no objects, though the cells stay
  // for another try.
  ClearBreakableObjects();
  Node* field = _field.Get(this);
  if (!field) {
    Log::Error("生成先が見つかりません。");
    Log::Warning("破壊可能オブジェクトの生成に失敗しました。");
    return false;
  }
  for (const BonusLevelBreakablePositionCell& cell : *_cells) Plant(cell, *field);
  return true;
}

void BonusLevelBreakables::ClearBreakableObjects() {
  for (; !_breakableObjects.empty(); _breakableObjects.pop_back()) {
    if (const auto& object = _breakableObjects.back()) object->GetNode().DestroyNow();
  }
}

int BonusLevelBreakables::CountBroken() const {
  return static_cast<int>(
      std::ranges::count_if(_breakableObjects, [](const auto& object) { return object && object->IsBroken(); }));
}

void BonusLevelBreakables::Plant(const BonusLevelBreakablePositionCell& cell, Node& field) {
  const auto source = _resCache.find(cell.value);
  if (source == _resCache.end()) {
    // Such a cell adds no object, so it doesn't count towards the total.
    if (!CreateNotBreakableCallback(cell)) Log::Warning("リソースが発見出来ません。");
    return;
  }

  Node& copy = source->second->Clone(field);
  copy.SetLocalPosition({cell.x, 0, cell.y}).SetLocalEuler({0, Random::Range(0.f, 359.f), 0});
  auto* object = copy.Get<BonusLevelBreakableObject>();
  if (!object) object = &copy.Add<BonusLevelBreakableObject>();
  object->OnBroken = [this](const BonusLevelBreakableObject& broken) { Report(broken); };
  _breakableObjects.emplace_back(object);
}

void BonusLevelBreakables::Report(const BonusLevelBreakableObject& object) const {
  // The object is already marked broken here and is included: the last of 3 reports 3 of 3, then
  // OnBrokenAll follows.
  const int broken = CountBroken();
  const int total = GetObjectCount();
  OnBroken(broken, total, object.GetNode().Position());
  if (broken >= total) OnBrokenAll();
}

}  // namespace App::Layer::Game::BonusLevelBreakable
