// The slow turns of what is on show. Each call is one fixed step.
#pragma once

#include "foundation/Prelude.h"

namespace App::Layer::Game::UI {

// About the node's own axes. Normalised, because it is repeated without end.
inline void TurnBy(Node& node, Vec3 degrees) {
  node.SetLocalRotation(glm::normalize(node.LocalRotation() * Euler(degrees.x, degrees.y, degrees.z)));
}

inline void TurnItem(Node& item) { TurnBy(item, {0, 0.7f, 0}); }
inline void TurnBackdrop(Node& rays) { TurnBy(rays, {0, 0, 0.1f}); }

}  // namespace App::Layer::Game::UI
