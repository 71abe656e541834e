#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Random.h"
#include "foundation/Prelude.h"
#include "foundation/util/Saturating.h"

namespace App {

// Draws a key with a chance in proportion to its weight. Keys of weight 0 or less are never drawn.
template <class Key = int>
class WeightLottery {
 public:
  // Key and weight. The order settles which of two equal weights a given random number lands on.
  using Table = std::vector<std::pair<Key, int>>;

  // What an empty lottery draws: -1 for int keys, else the default value.
  static constexpr Key kNothing = static_cast<Key>(std::is_same_v<Key, int> ? -1 : 0);

  void SetTable(Table table) {
    _entries = std::move(table);
    std::erase_if(_entries, [](const auto& entry) { return entry.second <= 0; });
    std::ranges::stable_sort(_entries, {}, &Table::value_type::second);
    _sumWeight = 0;
    for (const auto& entry : _entries) _sumWeight = SaturatingAdd(_sumWeight, entry.second);
  }

  Key Lottery() const {
    if (_entries.empty()) return kNothing;
    int rest = RandomRange ? RandomRange(0, _sumWeight) : Random::Range(0, _sumWeight);
    for (const auto& [key, weight] : _entries) {
      if (weight > rest) return key;
      rest -= weight;
    }
    return kNothing;
  }

  // Excludes its top. The shared generator when empty.
  Callback<int(int min, int max)> RandomRange;

 private:
  Table _entries;
  int _sumWeight = 0;
};

}  // namespace App
