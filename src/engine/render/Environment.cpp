/*
 * Picks the atmosphere for a set of layers by priority, then by a number that OnEnable sets above
 * those of all active environments.
 */
#include "engine/render/Environment.h"

#include <algorithm>

namespace Engine {

Atmosphere Environment::For(LayerMask layers) {
  const auto rank = [](const Environment* environment) {
    return std::pair{environment->priority, environment->_shownAs};
  };
  const Environment* best = nullptr;
  for (const Environment* environment : AllActive()) {
    if (!(layers & MaskOf(environment->GetNode().Layer()))) continue;
    if (!best || rank(environment) > rank(best)) best = environment;
  }
  return best ? best->atmosphere : Atmosphere{};
}

void Environment::OnEnable() {
  _shownAs = 0;
  // Removal from the list swaps items, so position there cannot tell which came last.
  for (const Environment* other : AllActive()) _shownAs = std::max(_shownAs, other->_shownAs + 1);
  Listed::OnEnable();
}

}  // namespace Engine
