#pragma once

#include <optional>

#include "engine/render/Listed.h"

namespace Engine {

// A soft round shadow straight below its node, which fades as the node rises. It shows only where something opaque
// lies at the ground's height, so it ends at an island's rim.
class BlobShadow : public Listed<BlobShadow> {
 public:
  float radius = 0.35f;  // grows with the node's world scale
  float opacity = 0.35f;
  std::optional<float> groundHeight = 0;  // world y; none for the node's own

  auto Authored() { return std::tie(radius, opacity, groundHeight); }
};

}  // namespace Engine
