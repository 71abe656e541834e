/*
 * Decides when start, update, pause and quit hooks run, and steps the routines. A component stays
 * on a pass's list while it is running; the entries are Refs, so dead ones read as null and are
 * swept after the loop. A non-null `within` limits a pass to that subtree. Destroyed nodes wait
 * here until FinishDestruction.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// Absorbs the rounding of summed frame times, so that a wait of one second takes 30 frames and not 31.
constexpr float kWaitSlackSeconds = 1e-4f;

bool InScope(const Component& component, const Node* within) {
  return !within || component.GetNode().IsWithin(*within);
}

}  // namespace

void Scheduler::Enlist(Component& component) {
  if (!component._started) _unstarted.emplace_back(component);
  for (int pass = 0; pass < Component::kPassCount; ++pass) {
    if (component._idle[pass] || std::exchange(component._listed[pass], true)) continue;
    _passes[pass].emplace_back(component);
  }
}

void Scheduler::RunStarts(const Node* within) {
  // By index: a start hook may show more objects, and they start in this round too.
  for (size_t i = 0; i < _unstarted.size(); ++i) {
    Component* component = _unstarted[i];
    if (!component || !component->_running || !InScope(*component, within)) continue;
    // Marked before the call, so neither a second entry nor a hook that throws leads to another
    // start.
    if (!std::exchange(component->_started, true)) Log::Guarded([&] { component->OnStart(); });
  }
  std::erase_if(_unstarted,
                [](const Component* component) { return !component || component->_started || !component->_running; });
}

void Scheduler::RunPass(Component::Pass pass, void (Component::*hook)(), const Node* within) {
  RunStarts(within);
  std::vector<Ref<Component>>& list = _passes[pass];
  // The count is fixed up front: components enlisted by a hook wait for the next run of this pass.
  // Indexing survives the list growing.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i];
    if (!component || !component->_running || !component->_started || !InScope(*component, within)) continue;
    Log::Guarded([&] { (component->*hook)(); });
  }
  std::erase_if(list, [pass](Component* component) {
    if (!component) return true;
    // The flag must follow the list, or Enlist would take a dropped component for one still
    // listed.
    component->_listed[pass] = component->_running && !component->_idle[pass];
    return !component->_listed[pass];
  });
}

void Scheduler::NotifyPause(Node& root, bool paused) {
  for (Component* component : root.GetAllInChildren<Component>()) {
    if (component->_running) Log::Guarded([&] { component->OnAppPause(paused); });
  }
}

void Scheduler::NotifyQuit(Node& root) {
  for (Component* component : root.GetAllInChildren<Component>()) {
    if (component->_running) Log::Guarded([&] { component->OnAppQuit(); });
  }
}

void Scheduler::StartRoutine(Component& owner, Routine routine) {
  // The first step runs at once. In RunRoutines the loop also reaches routines added on the way,
  // and lastFrame keeps those from stepping twice in a frame.
  if (owner._running) Resume(_routines.emplace_back(RunningRoutine{owner, std::move(routine)}));
}

void Scheduler::StopRoutines(const Component& owner) {
  for (RunningRoutine& running : _routines) {
    // Only disowned, as this may be called from inside a routine that is being stepped;
    // RunRoutines removes it later.
    if (running.owner == &owner) running.owner = nullptr;
  }
}

void Scheduler::Resume(RunningRoutine& running) {
  running.lastFrame = Time::FrameCount();
  bool goesOn = false;
  // If the step throws, goesOn stays false and the routine ends.
  Log::Guarded([&] { goesOn = running.routine.Step(); });
  running.waitSeconds = running.routine.RequestedWait();
  if (!goesOn) running.owner = nullptr;
}

void Scheduler::RunRoutines() {
  for (RunningRoutine& running : _routines) {
    if (!running.owner || running.lastFrame == Time::FrameCount()) continue;
    // At 30 frames a second a wait of 0.05 leaves about 0.017 after one frame and resumes on the
    // second.
    running.waitSeconds -= Time::Delta();
    if (running.waitSeconds <= kWaitSlackSeconds) Resume(running);
  }
  _routines.remove_if([](const RunningRoutine& running) { return !running.owner; });
}

void Scheduler::FinishDestruction() {
  // Destroy hooks and destructors may add more nodes. Each list is swapped out before use, so
  // additions land in a fresh one and the loop goes round again.
  while (!_doomed.empty() || !_buried.empty()) {
    for (Node* node : std::exchange(_doomed, {})) {
      if (node) node->DestroyNow();
    }
    std::exchange(_buried, {}).clear();
  }
}

}  // namespace Engine
