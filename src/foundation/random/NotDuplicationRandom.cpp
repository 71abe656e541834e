/*
 * Draws again until it meets an unused index, so the draws needed tend to grow as the list fills.
 */
#include "foundation/random/NotDuplicationRandom.h"

#include <algorithm>

namespace App::Layer::Game::NotDuplicationRandom {

int IndexRandom(int length, std::vector<int>& usedIndexList, const std::function<int(int, int)>& getRandom,
                int defaultValue) {
  // This count is right only if the list holds distinct indexes from 0 to `length` - 1.
  const int freeCount = length - static_cast<int>(usedIndexList.size());
  if (freeCount < 1) return defaultValue;

  const bool hasChoice = freeCount > 1;
  // The last free index is found by counting up: with length 4 and 0, 1 and 3 used, it tries 0, 1
  // and then takes 2.
  int index = hasChoice ? getRandom(0, length) : 0;
  while (std::ranges::count(usedIndexList, index) > 0) index = hasChoice ? getRandom(0, length) : index + 1;
  usedIndexList.push_back(index);
  return index;
}

}  // namespace App::Layer::Game::NotDuplicationRandom
