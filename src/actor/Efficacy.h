// Buffs: what a fighter gains for a while from an item.
#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <typeinfo>
#include <vector>

namespace App::Layer::Game::Actor {

class IEfficacy {
 public:
  virtual ~IEfficacy() = default;
  virtual bool IsFinished() const = 0;
};

class ITimeEfficacy : public IEfficacy {
 public:
  bool IsUnLimitedTime() const { return maxSec < 0; }
  bool IsFinished() const override { return !IsUnLimitedTime() && currentSec >= maxSec; }

  float currentSec = 0;
  float maxSec = 0;
};

// Weapons cannot push the fighter.
class EfficacyDefence : public ITimeEfficacy {
 public:
  explicit EfficacyDefence(float seconds = 0) { maxSec = seconds; }
};

class EfficacyMoveSpeedIncrease : public ITimeEfficacy {
 public:
  explicit EfficacyMoveSpeedIncrease(float seconds = 0, float increase = 0) : MoveSpeedIncrease(increase) {
    maxSec = seconds;
  }

  // Added to the fighter's speed factor of 1.
  float MoveSpeedIncrease;
};

// One fighter's buffs, in the order they were gained. Two of a kind are never merged.
class EfficacyTask {
 public:
  template <std::derived_from<IEfficacy> T>
  void Add(T efficacy) {
    _tasks.push_back(std::make_unique<T>(std::move(efficacy)));
  }

  void Clear() { _tasks.clear(); }
  // Removes the timed buffs that have run out.
  void ClearFinished();
  // Exactly this type, not those derived from it.
  template <class T>
  void ClearByType() {
    std::erase_if(_tasks, [](const auto& task) {
      const IEfficacy& efficacy = *task;
      return typeid(efficacy) == typeid(T);
    });
  }

  void UpdateTime(float deltaSec);

  int GetActiveEfficacyCount() const;
  // Finished or not.
  template <class T>
  bool IsContainsEfficacy() const {
    return std::ranges::any_of(_tasks, [](const auto& task) { return dynamic_cast<const T*>(task.get()) != nullptr; });
  }
  // Call `action(index, buff)` for each: first to last, with those that it adds meanwhile, or last to first.
  template <class F>
  void For(F action) const {
    for (int i = 0; i < std::ssize(_tasks); ++i) action(i, *_tasks[i]);
  }
  template <class F>
  void Forr(F action) const {
    for (int i = static_cast<int>(_tasks.size()); i-- > 0;) action(i, *_tasks[i]);
  }
  // Calls `action` with each T that is not finished.
  template <class T, class F>
  void ForActive(F action) const {
    For([&](int, const IEfficacy& task) {
      if (const T* efficacy = dynamic_cast<const T*>(&task); efficacy && !efficacy->IsFinished()) action(*efficacy);
    });
  }
  template <class T>
  bool IsActive() const {
    bool found = false;
    ForActive<T>([&](const T&) { found = true; });
    return found;
  }

 private:
  std::vector<std::unique_ptr<IEfficacy>> _tasks;
};

}  // namespace App::Layer::Game::Actor
