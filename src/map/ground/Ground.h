#pragma once

#include <string>
#include <vector>

#include "data/ground/GroundTypes.h"
#include "engine/physics/Collider.h"
#include "foundation/scene/ObjectItem.h"

namespace App::Layer::Game {

// One floating island: where it can be stood on, where fighters start and where its rim takes walls.
// The opponents' points are read when it is made, so its object must stand at its final place by then.
class Ground {
 public:
  Ground(std::string groundName, Node& rootTransform);

  void SetActive(bool active);
  // Reads the opponents' points again.
  void CachePoints();

  // Each is null when the object lacks it.
  Node* RootTransform() const { return _root; }
  Node* GetPcPointTransform() const { return _pcPoint.Get(_root); }
  MeshCollider* GetMapCollider() const { return _collision.Get(_root); }

  // Whether the island lies straight below or above `position`. This is the whole knock-out rule.
  bool CheckOnGround(Vec3 position) const;

  Vec3 GetPcActorSpawnPoint() const;
  // Even and odd crowds have their own points, so that both stand symmetrically.
  std::vector<Vec3> GetNpcActorSpawnPoints(int actorCount) const;
  int GetNpcActorMaxSpawnPointLength() const;
  int GetNpcActorMinSpawnPointLength() const;
  // The cup builder knows these two crosswise: "Odd" counts the points of even crowds, "Even" those of odd ones.
  int GetNpcActorOddSpawnPointLength() const { return static_cast<int>(_npcPointCache2N.size()); }
  int GetNpcActorEvenSpawnPointLength() const { return static_cast<int>(_npcPointCache2N1.size()); }

  // Only TopBottom and RightLeft have markers.
  std::vector<Node*> GetOutlineWallTransforms(eOutlineWallPattern wallPattern) const;

  const std::string GroundName;
  const GroundStyleData Style;

 private:
  ObjectItem<MeshCollider> _collision{"prs/collision"};
  ObjectItem<Node> _pcPoint{"points/pc_point/0"};
  ObjectItem<Node> _npcPoints2N{"points/npc_point/2n"};
  ObjectItem<Node> _npcPoints2N1{"points/npc_point/2n+1"};
  ObjectItem<Node> _wallsTopBottom{"outline_wall/topbottom"};
  ObjectItem<Node> _wallsRightLeft{"outline_wall/rightleft"};

  Ref<Node> _root;
  std::vector<Vec3> _npcPointCache2N;
  std::vector<Vec3> _npcPointCache2N1;
};

}  // namespace App::Layer::Game
