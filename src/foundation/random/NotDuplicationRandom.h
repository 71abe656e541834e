#pragma once

#include <functional>
#include <vector>

namespace App::Layer::Game::NotDuplicationRandom {

// Draws an index below `length` that is not in `usedIndexList` and appends it; `defaultValue` when none is left.
// `getRandom` excludes its top, and is not called for the last free index.
int IndexRandom(int length, std::vector<int>& usedIndexList, const std::function<int(int min, int max)>& getRandom,
                int defaultValue);

}  // namespace App::Layer::Game::NotDuplicationRandom
