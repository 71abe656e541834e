/*
 * Hides the blocks of a wall in steps, using sizes read from the grid node's name. Both ways of
 * breaking start at index _blocksPerLayer, which leaves the first layer standing, and do nothing
 * without a grid node.
 */
#include "map/gimmick/BlockGrid.h"

#include <algorithm>
#include <charconv>

#include "engine/math/Random.h"

namespace App::Layer::Game {
namespace {

constexpr int kCrumbleOdds = 10;
// At most this many layers' worth of blocks fall at once.
constexpr int kCrumbleQuotaLayers = 2;

// The number that follows `tag` in the name, or 0.
int SizeAfter(const std::string& name, std::string_view tag) {
  int size = 0;
  if (const size_t at = name.find(tag); at != std::string::npos) {
    // Parsing stops after the digits and leaves 0 when no number follows the tag.
    std::from_chars(name.data() + at + tag.size(), name.data() + name.size(), size);
  }
  return std::max(size, 0);
}

}  // namespace

BlockGrid::BlockGrid(const Node& parent) {
  for (Node* child : parent.Children()) {
    const std::string& name = child->Name();
    if (!name.starts_with("BlockBuild")) continue;
    _grid = child;
    // "BlockBuild_x5_z2_y6" gives 5 * 2 = 10 blocks a layer and 6 layers.
    _blocksPerLayer = SizeAfter(name, "_x") * SizeAfter(name, "_z");
    _layers = SizeAfter(name, "_y");
    return;
  }
}

void BlockGrid::Crumble() {
  if (!_grid) return;
  int quota = _blocksPerLayer * kCrumbleQuotaLayers;
  // Blocks hidden earlier are drawn again and use up quota too, so later calls may hide fewer new
  // ones.
  for (int block = _blocksPerLayer; block < _grid->ChildCount() && quota > 0; ++block) {
    if (Random::Range(0, kCrumbleOdds) != 0) continue;
    _grid->Child(block).SetActive(false);
    --quota;
  }
}

void BlockGrid::Collapse() {
  if (!_grid) return;
  const int end = std::min(_blocksPerLayer * _layers, _grid->ChildCount());
  for (int block = _blocksPerLayer; block < end; ++block) _grid->Child(block).SetActive(false);
}

}  // namespace App::Layer::Game
