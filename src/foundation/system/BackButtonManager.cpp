/*
 * Holds references to the registered tasks and, when the back key is pressed, asks them one by one
 * until a handler returns true.
 */
#include "foundation/system/BackButtonManager.h"

#include <algorithm>
#include <ranges>

#include "engine/platform/Input.h"

namespace App {

void BackButtonManager::Add(BackButtonTask& task) { _tasks.emplace_back(task); }

void BackButtonManager::Remove(const BackButtonTask& task) {
  const auto found = std::ranges::find(_tasks, &task, &Ref<BackButtonTask>::Get);
  if (found != _tasks.end()) _tasks.erase(found);
}

void BackButtonManager::ManagedUpdate() {
  if (!Input::KeyPressed(Input::kBackKey)) return;

  std::erase_if(_tasks, [](const auto& task) { return !task; });
  // Handlers may call Add or Remove, so the loop walks a copy. Sorting stably and then reversing
  // puts the latest added first among equals.
  auto ordered = _tasks;
  std::ranges::stable_sort(ordered, {}, [](const auto& task) { return std::pair(task->Layer, task->SubOrder); });
  for (const auto& task : ordered | std::views::reverse) {
    if (task && task->ButtonTask()) return;
  }
}

}  // namespace App
