/*
 * Answers questions about one ground: where fighters start, whether a position lies on it and
 * which nodes mark its outline walls. The NPC start points are read from two scene lists and
 * cached on construction, one list for even and one for odd actor counts; if the points move,
 * CachePoints has to run again.
 */
#include "map/ground/Ground.h"

#include <algorithm>
#include <charconv>

#include "data/ground/GroundUtil.h"

namespace App::Layer::Game {
namespace {

constexpr float kRayHeight = 10;
constexpr float kRayLength = 30;

Vec3 SpawnPositionOf(const Node* point) { return point ? Horizontal(point->Position()) : kZero; }

std::optional<size_t> PointNumber(const std::string& name) {
  size_t number = 0;
  const char* end = name.data() + name.size();
  const auto [stop, error] = std::from_chars(name.data(), end, number);
  // The whole name has to be a number: "12" passes, "3a" and an empty name don't.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

std::vector<Vec3> CalcNpcPoints(const Node* pointParent) {
  std::vector<Vec3> points;
  if (!pointParent) {
    Log::Error("NPC生成ポイントリストが見つかりません。");
    return points;
  }
  for (const Node* point : pointParent->Children()) {
    // The number is the index at the time of insertion, so children in ascending order keep it: 0,
    // 1 and 3 land at 0, 1 and 2.
    if (const auto number = PointNumber(point->Name())) {
      // A number past the end, left by a gap in the numbering, goes last.
      points.insert(points.begin() + std::min(*number, points.size()), SpawnPositionOf(point));
    } else {
      Log::Error("数字以外の名前がついているオブジェクトが存在します。");
    }
  }
  return points;
}

}  // namespace

// Style is parsed from the member, because the parameter has been moved from; GroundName therefore
// has to be initialised first.
Ground::Ground(std::string groundName, Node& rootTransform)
    : GroundName(std::move(groundName)), Style(GroundUtil::ParseStyleFromGroundName(GroundName)), _root(rootTransform) {
  CachePoints();
}

void Ground::CachePoints() {
  _npcPointCache2N = CalcNpcPoints(_npcPoints2N.Get(_root));
  _npcPointCache2N1 = CalcNpcPoints(_npcPoints2N1.Get(_root));
}

void Ground::SetActive(bool active) {
  if (_root) _root->SetActive(active);
}

// The position's own height is ignored: the ray starts at 10 and runs down for 30, so it reaches
// -20. Without a collider the answer is false.
bool Ground::CheckOnGround(Vec3 position) const {
  const MeshCollider* collision = GetMapCollider();
  return collision && collision->Raycast({position.x, kRayHeight, position.z}, -kUp, kRayLength);
}

Vec3 Ground::GetPcActorSpawnPoint() const { return SpawnPositionOf(GetPcPointTransform()); }

std::vector<Vec3> Ground::GetNpcActorSpawnPoints(int actorCount) const {
  // 6 actors get the 2N list and 7 the 2N1 list, each in full, whatever its length.
  return actorCount % 2 == 0 ? _npcPointCache2N : _npcPointCache2N1;
}

int Ground::GetNpcActorMaxSpawnPointLength() const {
  return std::max(GetNpcActorOddSpawnPointLength(), GetNpcActorEvenSpawnPointLength());
}

int Ground::GetNpcActorMinSpawnPointLength() const {
  return std::min(GetNpcActorOddSpawnPointLength(), GetNpcActorEvenSpawnPointLength());
}

std::vector<Node*> Ground::GetOutlineWallTransforms(eOutlineWallPattern wallPattern) const {
  // Stays null for a pattern other than these two or a missing node, which gives an empty list.
  const Node* markers = nullptr;
  if (wallPattern == eOutlineWallPattern::TopBottom) markers = _wallsTopBottom.Get(_root);
  if (wallPattern == eOutlineWallPattern::RightLeft) markers = _wallsRightLeft.Get(_root);
  return markers ? markers->Children() : std::vector<Node*>{};
}

}  // namespace App::Layer::Game
