/*
 * Reads authored item and gimmick points from the set that matches a ground size; they hang under
 * one root, so poses are to be read after MoveTo.
 */
#include "map/ground/MapGroundSpawnPositions.h"

namespace App::Layer::Game {

void MapGroundSpawnPositions::MoveTo(Vec3 groundCenter) {
  if (_root) _root->SetPosition(groundCenter);
}

int MapGroundSpawnPositions::Count(eGroundSize size) const {
  const Node* set = SetOf(size);
  return set ? set->ChildCount() : 0;
}

SpawnPose MapGroundSpawnPositions::PoseOf(eGroundSize size, int index) const {
  // Count is 0 for a missing set, so this check also keeps the line below from dereferencing null.
  if (index < 0 || index >= Count(size)) return {};
  const Node& point = SetOf(size)->Child(index);
  return {point.Position(), point.Rotation()};
}

const Node* MapGroundSpawnPositions::SetOf(eGroundSize size) const {
  if (size == eGroundSize::Small) return _small.Get(_root);
  return size == eGroundSize::Mid ? _mid.Get(_root) : _big.Get(_root);
}

}  // namespace App::Layer::Game
