#pragma once

#include <string>
#include <vector>

#include "map/MapBase.h"

namespace App::Layer::Game {

// The arena's map. A stage is fought on one of the ground templates itself, which stays where the scene put it.
class Map : public MapBase {
 public:
  // Shows that ground and hides the others. With an unknown key none shows, and the first one answers the questions.
  void CreateGround(const std::string& key);

  Vec3 GetPcActorSpawnPoint() const;
  std::vector<Vec3> GetNpcActorSpawnPoints(int actorCount) const;
  bool CheckOnGround(Vec3 pos) const;

  // A spawn point that does not exist stands for the world origin. Items keep their template's orientation.
  void SpawnItem(eGroundSize groundSize, int index, eItem itemType);
  void SpawnItem(eItem itemType, Vec3 worldPos);
  // Null when there is no such template.
  Gimmick* SpawnGimmick(const std::string& gimmickName, eGroundSize groundSize, int index);
  Gimmick* SpawnGimmick(const std::string& gimmickName, Vec3 worldPos, Quat worldRotation);
  std::vector<Ref<Gimmick>> SpawnGroundOutlineGimmick(const std::string& groundName, eOutlineWallPattern pattern);

  std::string currentGroundKey;

 private:
  const Ground* CurrentGround() const { return _groundTemplates.Find(currentGroundKey); }
};

}  // namespace App::Layer::Game
