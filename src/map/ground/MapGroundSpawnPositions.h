#pragma once

#include "data/ground/GroundTypes.h"
#include "foundation/scene/ObjectItem.h"

namespace App::Layer::Game {

struct SpawnPose {
  Vec3 position{0};
  Quat rotation;
};

// The places for items and gimmicks: one set for each ground size, around a root that stands at the ground's centre.
class MapGroundSpawnPositions {
 public:
  void Init(Node* root) { _root = root; }
  void MoveTo(Vec3 groundCenter);

  int Count(eGroundSize size) const;
  // The world origin, unturned, for a point that does not exist.
  SpawnPose PoseOf(eGroundSize size, int index) const;

 private:
  ObjectItem<Node> _small{"small"};
  ObjectItem<Node> _mid{"mid"};
  ObjectItem<Node> _big{"big"};

  const Node* SetOf(eGroundSize size) const;

  Ref<Node> _root;
};

}  // namespace App::Layer::Game
