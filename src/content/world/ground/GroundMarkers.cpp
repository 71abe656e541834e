#include "content/world/ground/GroundMarkers.h"

#include <algorithm>
#include <span>
#include <vector>

namespace App::Content {
namespace {

// These places are in ground radii. Opponents come in mirrored pairs, so that any crowd looks balanced.
constexpr float kPlayerZ = -0.4f;
constexpr float kLawnPlayerZ = -0.75f;
constexpr Vec2 kEvenPairs[] = {{0.2f, 0.38f}, {0.48f, 0.36f}, {0.13f, 0.64f}, {0.13f, 0.12f}, {0.64f, 0.14f}};
constexpr Vec2 kOddLeader{0, 0.42f};
constexpr Vec2 kOddPairs[] = {{0.29f, 0.37f}, {0.56f, 0.3f}, {0.16f, 0.64f}, {0.13f, 0.12f}};
constexpr Vec2 kItemPlaces[] = {{-0.28f, -0.2f}, {0.36f, 0.12f},  {0.28f, -0.2f},
                                {-0.36f, 0.12f}, {0.55f, -0.12f}, {-0.55f, -0.12f}};
// Nobody starts further out than this share of the way to the rim.
constexpr float kSafeShare = 0.8f;

// These are in world units; the clearances are from centre to centre.
constexpr float kRimTolerance = 0.01f;
constexpr float kPropClearance = 0.83f;  // the corner of a wall, and a body beside it
constexpr float kFighterClearance = 0.6f;
constexpr float kSearchStep = 0.1f;
constexpr int kSearchRings = 20;
constexpr float kWallInset = 0.4f;
constexpr float kPillarGap = 0.3f;

void AddPoint(Node& parent, Vec2 place) {
  parent.AddChild(std::to_string(parent.ChildCount())).SetLocalPosition({place.x, 0, place.y});
}

float SafeReach(const GroundOutline& outline, Vec2 direction) {
  return Length(outline.PointAt(outline.WayTowards(direction))) * kSafeShare;
}

// Draws a place inwards until it and its mirror image both keep clear of the rim.
Vec2 SafePlace(const GroundOutline& outline, Vec2 inRadii) {
  const float reach = std::min(
      {Length(inRadii) * outline.Radius(), SafeReach(outline, inRadii), SafeReach(outline, {-inRadii.x, inRadii.y})});
  return Normalized(inRadii) * reach;
}

// Where a wall, a pillar, a bumper or a vault may come to stand.
std::vector<Vec2> PropPlaces(const Node& wallPatterns, float radius) {
  std::vector<Vec2> places;
  for (Vec2 place : kItemPlaces) places.push_back(place * radius);
  for (const Node* pattern : wallPatterns.Children()) {
    for (const Node* marker : pattern->Children())
      places.emplace_back(marker->LocalPosition().x, marker->LocalPosition().z);
  }
  return places;
}

// The starting places of one crowd. A fighter that started inside a prop could only slide along it, so a pair whose
// place is taken moves to the nearest free one.
class Crowd {
 public:
  Crowd(Node& parent, const GroundOutline& outline, const std::vector<Vec2>& props)
      : _parent(parent), _outline(outline), _props(props) {}

  void AddLeader(Vec2 inRadii) { Add(SafePlace(_outline, inRadii)); }

  void AddPairs(std::span<const Vec2> pairs) {
    for (Vec2 pair : pairs) {
      const Vec2 place = NearestFreePlace(SafePlace(_outline, pair));
      Add({-place.x, place.y});
      Add(place);
    }
  }

 private:
  void Add(Vec2 place) { AddPoint(_parent, _fighters.emplace_back(place)); }

  Vec2 NearestFreePlace(Vec2 wanted) const {
    if (HasRoomForPair(wanted)) return wanted;
    for (int ring = 1; ring <= kSearchRings; ++ring) {
      for (int degrees = 0; degrees < 360; degrees += 30) {
        const Vec3 offset = AngleAxis(degrees, kUp) * kForward * (ring * kSearchStep);
        const Vec2 place = wanted + Vec2{offset.x, offset.z};
        if (HasRoomForPair(place)) return place;
      }
    }
    return wanted;
  }

  bool HasRoomForPair(Vec2 place) const {
    return 2 * place.x >= kFighterClearance && IsFree(place) && IsFree({-place.x, place.y});
  }

  bool IsFree(Vec2 place) const {
    const auto isClearOf = [place](const std::vector<Vec2>& others, float clearance) {
      return std::ranges::none_of(others, [&](Vec2 other) { return Length(place - other) < clearance; });
    };
    return Length(place) <= SafeReach(_outline, place) + kRimTolerance && isClearOf(_props, kPropClearance) &&
           isClearOf(_fighters, kFighterClearance);
  }

  Node& _parent;
  const GroundOutline& _outline;
  const std::vector<Vec2>& _props;
  std::vector<Vec2> _fighters;
};

void AddWallRow(Node& parent, const GroundOutline& line, Vec2 side) {
  const auto addMarker = [&](std::string_view gimmick, float way) {
    parent.AddChild(fmt::format("{} ({})", gimmick, parent.ChildCount()))
        .SetLocalPosition(line.PointAt(way))
        .SetLocalRotation(LookRotation(line.OutwardAt(way, kWallWidth)));
  };
  const int walls = static_cast<int>(line.Radius());
  const float start = line.WayTowards(side) - walls * kWallWidth / 2;
  addMarker("BreakablePillar", start - kPillarGap);
  for (int wall = 0; wall < walls; ++wall) addMarker("BreakableWall", start + (wall + 0.5f) * kWallWidth);
  addMarker("BreakablePillar", start + walls * kWallWidth + kPillarGap);
}

Node& AddWallMarkers(Node& ground, const GroundOutline& outline) {
  const GroundOutline line = outline.Inset(kWallInset);
  Node& patterns = ground.AddChild("outline_wall");
  for (const auto& [name, side] : {std::pair{"topbottom", Vec2{0, 1}}, {"rightleft", Vec2{1, 0}}}) {
    Node& markers = patterns.AddChild(name);
    AddWallRow(markers, line, side);
    AddWallRow(markers, line, -side);
  }
  return patterns;
}

}  // namespace

void AddMarkers(Node& ground, const GroundOutline& outline, bool isLawn) {
  const std::vector<Vec2> props = PropPlaces(AddWallMarkers(ground, outline), outline.Radius());
  Node& points = ground.AddChild("points");
  AddPoint(points.AddChild("pc_point"), SafePlace(outline, {0, isLawn ? kLawnPlayerZ : kPlayerZ}));

  Node& opponents = points.AddChild("npc_point");
  Crowd(opponents.AddChild("2n"), outline, props).AddPairs(kEvenPairs);
  Crowd odd(opponents.AddChild("2n+1"), outline, props);
  odd.AddLeader(kOddLeader);
  odd.AddPairs(kOddPairs);
}

void BuildGroundSpawnPositions(Node& positions) {
  using enum eGroundSize;
  for (const auto& [name, size] : {std::pair{"small", Small}, {"mid", Mid}, {"big", Big}}) {
    Node& set = positions.AddChild(name);
    for (Vec2 place : kItemPlaces) AddPoint(set, place * GroundRadius(size));
  }
}

}  // namespace App::Content
