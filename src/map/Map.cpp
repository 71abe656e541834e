/*
 * Answers the arena's ground questions and places its items and gimmicks. CreateGround stores a
 * key, and the later questions look the template up by it anew, so they follow the latest call.
 * Spawning by size and index first finds a pose, then continues like spawning at a world position.
 */
#include "map/Map.h"

namespace App::Layer::Game {

void Map::CreateGround(const std::string& key) {
  currentGroundKey = key;
  _groundTemplates.Show(key);
}

Vec3 Map::GetPcActorSpawnPoint() const { return Ask(CurrentGround(), &Ground::GetPcActorSpawnPoint); }

std::vector<Vec3> Map::GetNpcActorSpawnPoints(int actorCount) const {
  return Ask(CurrentGround(), &Ground::GetNpcActorSpawnPoints, actorCount);
}

bool Map::CheckOnGround(Vec3 pos) const { return Ask(CurrentGround(), &Ground::CheckOnGround, pos); }

void Map::SpawnItem(eGroundSize groundSize, int index, eItem itemType) {
  SpawnItem(itemType, _mapGroundSpawn.PoseOf(groundSize, index).position);
}

void Map::SpawnItem(eItem itemType, Vec3 worldPos) {
  // Arena items carry kNoPlatform, the same value that GetSpawnedItemTransforms asks for.
  _mapItem.Spawn(itemType, worldPos, MapItem::kNoPlatform, MapItem::Animation::None);
}

Gimmick* Map::SpawnGimmick(const std::string& gimmickName, eGroundSize groundSize, int index) {
  const SpawnPose pose = _mapGroundSpawn.PoseOf(groundSize, index);
  return SpawnGimmick(gimmickName, pose.position, pose.rotation);
}

Gimmick* Map::SpawnGimmick(const std::string& gimmickName, Vec3 worldPos, Quat worldRotation) {
  return _mapGimmick.Spawn(gimmickName, worldPos, worldRotation);
}

std::vector<Ref<Gimmick>> Map::SpawnGroundOutlineGimmick(const std::string& groundName, eOutlineWallPattern pattern) {
  // Looks up the ground by the given name, which need not be currentGroundKey.
  return _mapGimmick.SpawnAtMarkers(Ask(_groundTemplates.Find(groundName), &Ground::GetOutlineWallTransforms, pattern));
}

}  // namespace App::Layer::Game
