#pragma once

#include "foundation/Prelude.h"

namespace App::Layer::Game {

// The blocks of a wall: the children of a node named "BlockBuild_x<X>_z<Z>_y<Y>", layer by layer from the bottom.
// The bottom layer never breaks.
class BlockGrid {
 public:
  BlockGrid() = default;
  // Takes the first child whose name starts with "BlockBuild". Without one there is nothing to break.
  explicit BlockGrid(const Node& parent);

  // Knocks out about one upper block in ten.
  void Crumble();
  // Knocks out every upper block.
  void Collapse();

 private:
  Ref<Node> _grid;
  int _blocksPerLayer = 0;
  int _layers = 0;
};

}  // namespace App::Layer::Game
