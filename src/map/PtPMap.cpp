/*
 * Builds a level's chain of platforms and answers questions about each by its index. CreateGround
 * clones templates into _createdGrounds and lists one handle for each in _groundAccesses;
 * DestroyAllGrounds empties both but keeps the handles. Questions about a ground go through
 * Platform, which checks the index. Spawning by index goes through SpawnPointOf, which moves the
 * shared spawn positions to the platform before reading a pose.
 */
#include "map/PtPMap.h"

namespace App::Layer::Game {

// Holds only the map and an index, never a Ground, so it stays usable when platforms are destroyed
// and rebuilt. The map owns it through _handles, which keeps the reference valid.
class PtPMap::GroundAccess : public IGroundAccess {
 public:
  GroundAccess(PtPMap& map, int groundIndex) : _map(map), _groundIndex(groundIndex) {}

  std::optional<std::string> GetGroundKey() const override { return _map.GetGroundKey(_groundIndex); }
  void SpawnItem(int spawnIndex, eItem itemType) override { _map.SpawnItem(_groundIndex, spawnIndex, itemType, false); }
  void SpawnGimmick(const std::string& gimmickName, int spawnPointIndex) override {
    _map.SpawnGimmick(gimmickName, _groundIndex, spawnPointIndex);
  }
  std::vector<Ref<Gimmick>> SpawnGroundOutlineGimmick(eOutlineWallPattern pattern) override {
    return _map.SpawnGroundOutlineGimmick(_groundIndex, pattern);
  }
  bool CheckOnGround(Vec3 pos) const override { return _map.CheckOnGround(_groundIndex, pos); }
  Vec3 GetCenterWorldPosition() const override { return _map.GetCenterWorldPosition(_groundIndex); }
  std::vector<Vec3> GetNpcActorSpawnPoints(int actorCount) const override {
    return _map.GetNpcActorSpawnPoints(_groundIndex, actorCount);
  }
  Vec3 GetPcActorSpawnPoint() const override { return _map.GetPcActorSpawnPoint(_groundIndex); }
  GroundStyleData GetStyle() const { return _map.GetGroundStyle(_groundIndex); }
  // The number of spawn points depends on the platform's size, not on its index, so the size is
  // read from the style first.
  int GetGroundSpawnPointLength() const override { return _map.GetGroundSpawnPointLength(GetStyle().size); }
  std::vector<Ref<Node>> GetSpawnedItemTransformsOnPlatform(bool onlyActive) const override {
    return _map.GetSpawnedItemTransformsOnPlatform(_groundIndex, onlyActive);
  }

 private:
  PtPMap& _map;
  int _groundIndex;
};

// Constructor and destructor are defined here because GroundAccess is incomplete in the header,
// and destroying the _handles vector needs the full type.
PtPMap::PtPMap() = default;
PtPMap::~PtPMap() = default;

void PtPMap::Init() {
  MapBase::Init();
  _mapBackGround.Init(GetNode().Find(kBackgroundPath));
}

// Both lists must be empty on entry, since the loop index doubles as the position in them. The
// returned reference is to the member, so DestroyAllGrounds empties what the caller sees.
const std::vector<Ref<IGroundAccess>>& PtPMap::CreateGround(const std::vector<std::string>& groundNames) {
  for (int index = 0; index < std::ssize(groundNames); ++index) {
    // A null platform is stored too, so that later platforms keep their index.
    _createdGrounds.push_back(CreatePlatform(groundNames[index], index));
    // Makes a handle only for an index never used before: after a level of three platforms, one of
    // five reuses handles 0 to 2 and adds 3 and 4.
    if (index == std::ssize(_handles)) _handles.push_back(std::make_unique<GroundAccess>(*this, index));
    _groundAccesses.push_back(_handles[index].get());
  }
  // The islands are copies, and a level needs only a few of the hundreds of templates.
  _groundTemplates.ForgetAllBut(groundNames);
  return _groundAccesses;
}

void PtPMap::DestroyAllGrounds() {
  for (; !_createdGrounds.empty(); _createdGrounds.pop_back()) {
    // The node is destroyed before pop_back drops the Ground that leads to it. A null entry has no
    // node and is just popped.
    if (Node* root = Ask(_createdGrounds.back().get(), &Ground::RootTransform)) root->DestroyNow();
  }
  _groundAccesses.clear();
}

GroundStyleData PtPMap::GetGroundStyle(int groundIndex) const {
  const Ground* platform = Platform(groundIndex);
  return platform ? platform->Style : GroundStyleData{};
}

std::optional<std::string> PtPMap::GetGroundKey(int groundIndex) const {
  const Ground* platform = Platform(groundIndex);
  return platform ? std::optional(platform->GroundName) : std::nullopt;
}

Vec3 PtPMap::GetCenterWorldPosition(int groundIndex) const {
  const Node* root = Ask(Platform(groundIndex), &Ground::RootTransform);
  return root ? root->Position() : kZero;
}

Vec3 PtPMap::GetPcActorSpawnPoint(int groundIndex) const {
  return Ask(Platform(groundIndex), &Ground::GetPcActorSpawnPoint);
}

std::vector<Vec3> PtPMap::GetNpcActorSpawnPoints(int groundIndex, int actorCount) const {
  return Ask(Platform(groundIndex), &Ground::GetNpcActorSpawnPoints, actorCount);
}

bool PtPMap::CheckOnGround(int groundIndex, Vec3 pos) const {
  return Ask(Platform(groundIndex), &Ground::CheckOnGround, pos);
}

void PtPMap::SpawnItem(int groundIndex, int index, eItem itemType, bool enableSpawnAnimation) {
  SpawnItem(itemType, SpawnPointOf(groundIndex, index).position, enableSpawnAnimation, groundIndex);
}

void PtPMap::SpawnItem(eItem itemType, Vec3 worldPos, bool enableSpawnAnimation, int groundIndex) {
  using enum MapItem::Animation;
  // Items here get Spawn or Idle, whereas the arena's Map passes None.
  _mapItem.Spawn(itemType, worldPos, groundIndex, enableSpawnAnimation ? Spawn : Idle);
}

std::vector<Ref<Node>> PtPMap::GetSpawnedItemTransformsOnPlatform(int groundIndex, bool onlyActive) const {
  return _mapItem.Transforms(groundIndex, onlyActive);
}

Gimmick* PtPMap::SpawnGimmick(const std::string& gimmickName, int groundIndex, int spawnPointIndex) {
  const SpawnPose pose = SpawnPointOf(groundIndex, spawnPointIndex);
  return SpawnGimmick(gimmickName, pose.position, pose.rotation);
}

Gimmick* PtPMap::SpawnGimmick(const std::string& gimmickName, Vec3 worldPos, Quat worldRotation) {
  return _mapGimmick.Spawn(gimmickName, worldPos, worldRotation);
}

std::vector<Ref<Gimmick>> PtPMap::SpawnGroundOutlineGimmick(int groundIndex, eOutlineWallPattern pattern) {
  return _mapGimmick.SpawnAtMarkers(Ask(Platform(groundIndex), &Ground::GetOutlineWallTransforms, pattern));
}

std::string PtPMap::FindBgName(const std::string& styleName, eMapColor color) const {
  return _mapBackGround.FindBgName(styleName, color);
}

std::vector<BgInfo> PtPMap::FindBgInfos(std::string_view styleName) const {
  return _mapBackGround.FindBgInfos(styleName);
}

std::string PtPMap::FindSkyNameFromColor(std::string_view skyColor) const { return _skys.FindNameEndingWith(skyColor); }

std::string PtPMap::FindSeaNameFromColor(std::string_view seaColor) const { return _seas.FindNameEndingWith(seaColor); }

std::unique_ptr<Ground> PtPMap::CreatePlatform(const std::string& groundName, int groundIndex) const {
  const Ground* source = _groundTemplates.Find(groundName);
  if (!source) return nullptr;

  Node& copy = source->RootTransform()->Clone(*source->RootTransform()->Parent());
  const float x = groundIndex % 2 == 0 ? 0 : kPlatformSidestep;
  // Index 2 stands at x 0, z 30 and index 3 at x -3.5, z 45; the height stays the template's. The
  // copy is activated explicitly, as its template may be hidden.
  copy.SetPosition({x, copy.Position().y, kPlatformSpacing * static_cast<float>(groundIndex)}).SetActive(true);
  // Takes the name from the template found, which differs from groundName when an unknown name
  // fell back to the first template.
  return std::make_unique<Ground>(source->GroundName, copy);
}

const Ground* PtPMap::Platform(int groundIndex) const {
  // Null means either an index out of range or a platform that had no template, so callers handle
  // both alike.
  return groundIndex >= 0 && groundIndex < std::ssize(_createdGrounds) ? _createdGrounds[groundIndex].get() : nullptr;
}

// All platforms share one set of spawn positions, so it has to be moved before each reading; a
// pose read without the move would belong to the platform used last. That move is why this is not
// const. A platform that does not exist counts as centred on the origin, with the size of a
// default style.
SpawnPose PtPMap::SpawnPointOf(int groundIndex, int index) {
  _mapGroundSpawn.MoveTo(GetCenterWorldPosition(groundIndex));
  return _mapGroundSpawn.PoseOf(GetGroundStyle(groundIndex).size, index);
}

}  // namespace App::Layer::Game
