/*
 * Connects a map's parts to the scene and answers questions about ground templates by name. Init
 * must run before the rest, as it gives each part the node it works on. The count questions then
 * find a template and pass it through Ask, which covers the case of no template.
 */
#include "map/MapBase.h"

namespace App::Layer::Game {

void MapBase::Init() {
  const Node& root = GetNode();
  _groundTemplates.Bind(root.Find(kGroundPath));
  _skys.Bind(root.Find(kSkyPath), "空");
  _seas.Bind(root.Find(kSeaPath), "海");
  _mapItem.Init(root.Find(kItemsPath));
  _mapGimmick.Init(root.Find(kGimmickPath));
  _mapGroundSpawn.Init(root.Find(kSpawnPositionsPath));
}

// Style is a data member, which Ask cannot call, so the null check is written out here.
GroundStyleData MapBase::GetGroundStyle(const std::string& groundName) const {
  const Ground* ground = _groundTemplates.Find(groundName);
  return ground ? ground->Style : GroundStyleData{};
}

int MapBase::GetNpcActorMaxSpawnPointLength(const std::string& groundName) const {
  // Without a template Ask returns a value-initialised int, so the count is 0 and callers need no
  // null check.
  return Ask(_groundTemplates.Find(groundName), &Ground::GetNpcActorMaxSpawnPointLength);
}

int MapBase::GetNpcActorMinSpawnPointLength(const std::string& groundName) const {
  return Ask(_groundTemplates.Find(groundName), &Ground::GetNpcActorMinSpawnPointLength);
}

int MapBase::GetNpcActorOddSpawnPointLength(const std::string& groundName) const {
  return Ask(_groundTemplates.Find(groundName), &Ground::GetNpcActorOddSpawnPointLength);
}

int MapBase::GetNpcActorEvenSpawnPointLength(const std::string& groundName) const {
  return Ask(_groundTemplates.Find(groundName), &Ground::GetNpcActorEvenSpawnPointLength);
}

std::vector<Ref<Node>> MapBase::GetSpawnedItemTransforms(bool onlyActive) const {
  return _mapItem.Transforms(MapItem::kNoPlatform, onlyActive);
}

bool MapBase::ContainsGimmickFunctions(const std::string& gimmickName) {
  return MapGimmick::ContainsGimmickFunctions(gimmickName);
}

}  // namespace App::Layer::Game
