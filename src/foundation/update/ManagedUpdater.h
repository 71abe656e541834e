// The update tree. The game's objects do not take the engine's passes themselves: they hang in ManagedUpdater lists,
// and each container forwards a pass to its own list.
#pragma once

#include <vector>

#include "foundation/Prelude.h"

namespace App {

// An entry of the tree. Plain classes derive from it directly.
class IManagedUpdate : public virtual Trackable {
 public:
  virtual bool ManagedIsActive() const { return BaseManagedIsActive; }
  void SetManagedIsActive(bool active) { BaseManagedIsActive = active; }

  // Called at the start of the list's next pass. They must not change the list that is calling them.
  virtual void OnAddedUpdater() {}
  virtual void OnRemovedUpdater() {}

  virtual void ManagedUpdate() {}
  virtual void ManagedLateUpdate() {}
  virtual void ManagedFixedUpdate() {}
  virtual void OnApplicationPause(bool /*pauseStatus*/) {}
  virtual void OnApplicationQuit() {}

  bool BaseManagedIsActive = true;
  // Raised just before each pass, so the first one sees 1. Never reset.
  int ManagedUpdateCount = 0;
  int ManagedLateUpdateCount = 0;
  int ManagedFixedUpdateCount = 0;
  // For information only: entries always run in the order they were added.
  int ManagedOrder = 0;
};

// An ordered list of entries that it does not own. Adding and removing wait for the start of the next pass, except that
// a removed entry is skipped at once. An entry that is destroyed meanwhile is dropped without a hook.
class ManagedUpdater {
 public:
  void Add(IManagedUpdate* update) { Change(update, true); }
  void Remove(IManagedUpdate* update) { Change(update, false); }
  void Add(IManagedUpdate& update) { Add(&update); }
  void Remove(IManagedUpdate& update) { Remove(&update); }

  void Update();
  void LateUpdate();
  void FixedUpdate();
  void OnApplicationPause(bool pauseStatus);
  void OnApplicationQuit();

 private:
  struct ChangeData {
    Ref<IManagedUpdate> update;
    bool IsAdd = false;
  };

  void Change(IManagedUpdate* update, bool isAdd);
  bool GetIsRemoved(const IManagedUpdate* update) const;
  void OrderlinessUpdates();
  template <class Pass>
  void Run(Pass pass);

  std::vector<Ref<IManagedUpdate>> _updates;
  std::vector<ChangeData> _changes;
};

// A scene component that is an entry. It takes part only while its node is active in the hierarchy.
class ManagedMonoUpdater : public Component, public IManagedUpdate {
 public:
  bool ManagedIsActive() const override { return IsAlive() && BaseManagedIsActive && GetNode().IsActiveInHierarchy(); }
};

// Makes an entry a container. An override of a pass calls this one first: children, then the node.
template <class Entry>
class WithUpdater : public Entry {
 public:
  void ManagedUpdate() override { _updater.Update(); }
  void ManagedLateUpdate() override { _updater.LateUpdate(); }
  void ManagedFixedUpdate() override { _updater.FixedUpdate(); }
  void OnApplicationPause(bool pauseStatus) override { _updater.OnApplicationPause(pauseStatus); }
  void OnApplicationQuit() override { _updater.OnApplicationQuit(); }

 protected:
  ManagedUpdater _updater;
};

class ManagedMonoUpdaterWithUpdater : public WithUpdater<ManagedMonoUpdater> {};
class ManagedBaseWithUpdater : public WithUpdater<IManagedUpdate> {};

// The root of a tree: hands the engine's passes to its list.
class ManagedUpdaterRoot : public Component {
 public:
  ManagedUpdater& Updater() { return _updater; }

 protected:
  void OnUpdate() override { _updater.Update(); }
  void OnLateUpdate() override { _updater.LateUpdate(); }
  void OnFixedUpdate() override { _updater.FixedUpdate(); }
  void OnAppPause(bool paused) override { _updater.OnApplicationPause(paused); }
  void OnAppQuit() override { _updater.OnApplicationQuit(); }

  ManagedUpdater _updater;
};

}  // namespace App
