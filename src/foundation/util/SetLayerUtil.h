#pragma once

#include "foundation/Prelude.h"

namespace App::Util::SetLayerUtil {

// The node and everything below it. Nothing happens without a node.
inline void SetLayerRecursively(Ref<Node> node, int layer) {
  if (!node) return;
  node->SetLayer(layer);
  for (Node* child : node->Children()) SetLayerRecursively(child, layer);
}

}  // namespace App::Util::SetLayerUtil
