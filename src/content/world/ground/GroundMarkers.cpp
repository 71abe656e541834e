#include "content/world/ground/GroundMarkers.h"

#include <algorithm>
#include <span>

namespace App::Content {
namespace {

// All places are in ground radii. Opponents come in mirrored pairs, so that any crowd looks balanced.
constexpr float kPlayerZ = -0.4f;
constexpr float kLawnPlayerZ = -0.75f;
constexpr Vec2 kEvenPairs[] = {{0.2f, 0.38f}, {0.48f, 0.36f}, {0.13f, 0.64f}, {0.13f, 0.12f}, {0.64f, 0.14f}};
constexpr Vec2 kOddLeader{0, 0.42f};
constexpr Vec2 kOddPairs[] = {{0.29f, 0.37f}, {0.56f, 0.3f}, {0.16f, 0.64f}, {0.13f, 0.12f}};
constexpr Vec2 kItemPlaces[] = {{-0.28f, -0.2f}, {0.36f, 0.12f},  {0.28f, -0.2f},
                                {-0.36f, 0.12f}, {0.55f, -0.12f}, {-0.55f, -0.12f}};
// Nobody starts further out than this share of the way to the rim.
constexpr float kSafeShare = 0.8f;

constexpr float kWallInset = 0.4f;
constexpr float kPillarGap = 0.3f;

void AddPoint(Node& parent, Vec2 place) {
  parent.AddChild(std::to_string(parent.ChildCount())).SetLocalPosition({place.x, 0, place.y});
}

// Draws a place inwards until it and its mirror image both keep clear of the rim.
Vec2 SafePlace(const GroundOutline& outline, Vec2 inRadii) {
  float reach = Length(inRadii) * outline.Radius();
  for (float side : {1, -1}) {
    const Vec3 rim = outline.PointAt(outline.WayTowards({inRadii.x * side, inRadii.y}));
    reach = std::min(reach, Length(rim) * kSafeShare);
  }
  return Normalized(inRadii) * reach;
}

void AddPairs(Node& parent, const GroundOutline& outline, std::span<const Vec2> pairs) {
  for (Vec2 pair : pairs) {
    const Vec2 place = SafePlace(outline, pair);
    AddPoint(parent, {-place.x, place.y});
    AddPoint(parent, place);
  }
}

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

}  // namespace

void AddFighterPoints(Node& ground, const GroundOutline& outline, bool isLawn) {
  Node& points = ground.AddChild("points");
  AddPoint(points.AddChild("pc_point"), SafePlace(outline, {0, isLawn ? kLawnPlayerZ : kPlayerZ}));

  Node& opponents = points.AddChild("npc_point");
  AddPairs(opponents.AddChild("2n"), outline, kEvenPairs);
  Node& odd = opponents.AddChild("2n+1");
  AddPoint(odd, SafePlace(outline, kOddLeader));
  AddPairs(odd, outline, kOddPairs);
}

void AddWallMarkers(Node& ground, const GroundOutline& outline) {
  const GroundOutline line = outline.Inset(kWallInset);
  Node& patterns = ground.AddChild("outline_wall");
  for (const auto& [name, side] : {std::pair{"topbottom", Vec2{0, 1}}, {"rightleft", Vec2{1, 0}}}) {
    Node& markers = patterns.AddChild(name);
    AddWallRow(markers, line, side);
    AddWallRow(markers, line, -side);
  }
}

void BuildGroundSpawnPositions(Node& positions) {
  using enum eGroundSize;
  for (const auto& [name, size] : {std::pair{"small", Small}, {"mid", Mid}, {"big", Big}}) {
    Node& set = positions.AddChild(name);
    for (Vec2 place : kItemPlaces) AddPoint(set, place * GroundRadius(size));
  }
}

}  // namespace App::Content
