#pragma once

#include <list>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace Engine {

// The engine's own lists of what runs each frame and what dies after it. Only running components are on them.
class Scheduler {
 public:
  void Enlist(Component& component);
  void RunFixedUpdates() { RunPass(Component::kFixedPass, &Component::OnFixedUpdate, nullptr); }
  // With `within`, only that node's components and its descendants' run.
  void RunUpdates(const Node* within) { RunPass(Component::kUpdatePass, &Component::OnUpdate, within); }
  void RunLateUpdates(const Node* within) { RunPass(Component::kLatePass, &Component::OnLateUpdate, within); }
  static void NotifyPause(Node& root, bool paused);
  static void NotifyQuit(Node& root);

  void StartRoutine(Component& owner, Routine routine);
  void StopRoutines(const Component& owner);
  void RunRoutines();

  void DestroyLater(Node& node) { _doomed.emplace_back(node); }
  void Bury(std::unique_ptr<Node> node) { _buried.push_back(std::move(node)); }
  void FinishDestruction();

 private:
  struct RunningRoutine {
    Ref<Component> owner;  // null once stopped
    Routine routine;
    int lastFrame = 0;
    float waitSeconds = 0;
  };

  void RunStarts(const Node* within);
  void RunPass(Component::Pass pass, void (Component::*hook)(), const Node* within);
  static void Resume(RunningRoutine& running);

  std::vector<Ref<Component>> _unstarted;
  std::vector<Ref<Component>> _passes[Component::kPassCount];
  std::list<RunningRoutine> _routines;
  std::vector<Ref<Node>> _doomed;
  std::vector<std::unique_ptr<Node>> _buried;
};

}  // namespace Engine
