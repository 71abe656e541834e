#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ActorTypes.h"
#include "data/ground/GroundTypes.h"
#include "foundation/Prelude.h"

namespace App::Layer::Game {

class Gimmick;

// One island as the rest of the game sees it. A handle is good while its ground exists: keep a Ref to it.
class IGroundAccess : public virtual Trackable {
 public:
  // None when the ground does not exist.
  virtual std::optional<std::string> GetGroundKey() const = 0;

  // The indices count the spawn points for this ground's size; a point that does not exist is the world origin.
  virtual void SpawnItem(int spawnIndex, eItem itemType) = 0;
  virtual void SpawnGimmick(const std::string& gimmickName, int spawnPointIndex) = 0;
  // One gimmick at each marker of the pattern, in marker order.
  virtual std::vector<Ref<Gimmick>> SpawnGroundOutlineGimmick(eOutlineWallPattern pattern) = 0;

  // Whether this ground lies straight below or above the position.
  virtual bool CheckOnGround(Vec3 pos) const = 0;
  virtual Vec3 GetCenterWorldPosition() const = 0;
  virtual std::vector<Vec3> GetNpcActorSpawnPoints(int actorCount) const = 0;
  virtual Vec3 GetPcActorSpawnPoint() const = 0;
  virtual int GetGroundSpawnPointLength() const = 0;
  // In the order of spawning. `onlyActive` leaves out those that have been picked up.
  virtual std::vector<Ref<Node>> GetSpawnedItemTransformsOnPlatform(bool onlyActive) const = 0;
};

}  // namespace App::Layer::Game
