#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/level/MultiPlatformLevelDesign.h"

namespace App::Layer::Game::Data {

// The designed levels of one remote preset, and the loop that carries on after the last of them.
class MultiPlatformLevelDesignModel {
 public:
  static std::string DataPath(int abInt);

  void Init(Tables& tables, int abInt);

  // The design level that a total level uses.
  int GetLevelIndex(int totalLevelIndex) const;
  // Null when there is none.
  const MultiPlatformLevelDesign* TryGetDesign(int totalLevelIndex) const;
  // The same without looping.
  const MultiPlatformLevelDesign* TryGetDesignOriginal(int totalLevelIndex) const;
  int GetDesignMaxLevelIndex() const;

 private:
  std::map<int, MultiPlatformLevelDesign> _designs;
  std::vector<int> _loopLevels;
};

}  // namespace App::Layer::Game::Data
