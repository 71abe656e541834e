/*
 * Keeps a list of entries and runs each kind of pass over it. Add and Remove only queue a change;
 * each pass first applies the queue through OrderlinessUpdates and then visits the entries in
 * order. While a pass runs, the queue is also consulted to skip entries whose removal is still
 * waiting.
 */
#include "foundation/update/ManagedUpdater.h"

#include <algorithm>

namespace App {

void ManagedUpdater::Change(IManagedUpdate* update, bool isAdd) {
  if (!update) return;
  for (ChangeData& change : _changes) {
    if (change.update != update) continue;
    // One pending change per entry, and the last call wins. Add followed by Remove before the next
    // pass leaves a removal that finds nothing.
    change.IsAdd = isAdd;
    return;
  }
  _changes.push_back({update, isAdd});
}

bool ManagedUpdater::GetIsRemoved(const IManagedUpdate* update) const {
  return std::ranges::any_of(_changes,
                             [&](const ChangeData& change) { return !change.IsAdd && change.update == update; });
}

void ManagedUpdater::OrderlinessUpdates() {
  std::erase(_updates, nullptr);
  if (_changes.empty()) return;

  // All removals and then their hooks; all additions and then theirs.
  for (const bool adding : {false, true}) {
    std::vector<Ref<IManagedUpdate>> moved;
    for (const ChangeData& change : _changes) {
      if (!change.update || change.IsAdd != adding) continue;
      const auto place = std::find(_updates.begin(), _updates.end(), change.update.Get());
      // Skips adding an entry that is already listed and removing one that is not, so no entry is
      // listed twice and no hook runs without a real change.
      if ((place != _updates.end()) == adding) continue;
      if (adding) {
        _updates.push_back(change.update);
      } else {
        _updates.erase(place);
      }
      moved.push_back(change.update);
    }
    // The references in `moved` turn null if an earlier hook destroys an entry, hence the test.
    for (IManagedUpdate* update : moved) {
      if (update) adding ? update->OnAddedUpdater() : update->OnRemovedUpdater();
    }
  }
  _changes.clear();
}

template <class Pass>
void ManagedUpdater::Run(Pass pass) {
  OrderlinessUpdates();
  // By index: an entry may run a pass of this very list.
  for (size_t i = 0; i < _updates.size(); ++i) {
    IManagedUpdate* update = _updates[i];
    // Tested for each entry at its turn, because one that ran earlier in this pass may have
    // destroyed, removed or deactivated it.
    if (update && !GetIsRemoved(update) && update->ManagedIsActive()) pass(*update);
  }
}

void ManagedUpdater::Update() {
  Run([](IManagedUpdate& update) {
    ++update.ManagedUpdateCount;
    update.ManagedUpdate();
  });
}

void ManagedUpdater::LateUpdate() {
  Run([](IManagedUpdate& update) {
    ++update.ManagedLateUpdateCount;
    update.ManagedLateUpdate();
  });
}

void ManagedUpdater::FixedUpdate() {
  Run([](IManagedUpdate& update) {
    ++update.ManagedFixedUpdateCount;
    update.ManagedFixedUpdate();
  });
}

void ManagedUpdater::OnApplicationPause(bool pauseStatus) {
  Run([=](IManagedUpdate& update) { update.OnApplicationPause(pauseStatus); });
}

void ManagedUpdater::OnApplicationQuit() {
  Run([](IManagedUpdate& update) { update.OnApplicationQuit(); });
}

}  // namespace App
