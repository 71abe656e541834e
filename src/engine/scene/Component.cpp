/*
 * Turns changes of the enabled flag and of the node's activity into hook calls. Flags are updated
 * before their hooks run, so a nested Refresh does not repeat them.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Scheduler.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
  if (std::exchange(_enabled, enabled) != enabled && _node) Refresh();
}

void Component::StartRoutine(Routine routine) { PerRun<Scheduler>().StartRoutine(*this, std::move(routine)); }

void Component::Refresh() {
  if (_node->IsActiveInHierarchy() && !std::exchange(_created, true)) Log::Guarded([this] { OnCreate(); });

  // Read after OnCreate, which may itself have disabled the component or its node.
  const bool shouldRun = _enabled && _node->IsActiveInHierarchy();
  if (std::exchange(_running, shouldRun) == shouldRun) return;
  if (shouldRun) {
    PerRun<Scheduler>().Enlist(*this);
    Log::Guarded([this] { OnEnable(); });
  } else {
    PerRun<Scheduler>().StopRoutines(*this);
    Log::Guarded([this] { OnDisable(); });
  }
}

}  // namespace Engine
