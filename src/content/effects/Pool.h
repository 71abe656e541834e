#pragma once

#include "foundation/Prelude.h"

namespace App::Content {

// Makes `node` a pool whose elements live for `seconds`. Returns its empty template.
template <class Pool>
Node& AddPool(Node& node, float seconds) {
  node.Add<Pool>().effectSec = seconds;
  node.AddChild("pool");
  node.AddChild("working");
  return node.AddChild("src").SetActive(false);
}

}  // namespace App::Content
