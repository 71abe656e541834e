/*
 * Ages, sweeps and counts a fighter's buffs. Just those derived from ITimeEfficacy have a clock,
 * so others are neither aged nor swept here, yet the count asks them too.
 */
#include "actor/Efficacy.h"

namespace App::Layer::Game::Actor {

void EfficacyTask::ClearFinished() {
  std::erase_if(_tasks,
                [](const auto& task) { return dynamic_cast<ITimeEfficacy*>(task.get()) && task->IsFinished(); });
}

void EfficacyTask::UpdateTime(float deltaSec) {
  for (const auto& task : _tasks) {
    if (auto* timed = dynamic_cast<ITimeEfficacy*>(task.get())) timed->currentSec += deltaSec;
  }
}

int EfficacyTask::GetActiveEfficacyCount() const {
  return static_cast<int>(std::ranges::count_if(_tasks, [](const auto& task) { return !task->IsFinished(); }));
}

}  // namespace App::Layer::Game::Actor
