/*
 * Shapes head-sized parts from latitude profiles and flat outlines. Zone and Band turn a profile
 * from Meridian round the vertical axis, while Decal and Line lift (x, y) points onto the ball's
 * front through OnBall, whose layer sets how far they stand off it. Gem and Decal lay their points
 * down with Lying, and kStandUpright raises them again.
 */
#include "content/fighters/Modelling.h"

#include <algorithm>
#include <cmath>

namespace App::Content::Modelling {
namespace {

constexpr float kDegreesPerRow = 24;
// A decal is flat between its rings. Rings this close sag by less than the gap between two layers.
constexpr float kRingSpacing = 0.064f;
constexpr float kLayerGap = 0.0029f;

// Lofts face up. These stand one upright, facing +z, and give the point that then lies at a wanted place.
constexpr Vec3 kStandUpright{90, 0, 0};
constexpr Vec3 Lying(Vec3 upright) { return {upright.x, upright.z, -upright.y}; }

Vec2 AtLatitude(float degrees, float radius) {
  // The float cosine of 90 degrees is slightly off zero, so the poles are put on the axis by hand.
  return radius * Vec2{std::abs(degrees) == 90 ? 0 : std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

Points Meridian(float fromDegrees, float toDegrees, float radius) {
  // From pole to pole this gives ceil(180 / 24) = 8 rows of 22.5 degrees. The two latitudes must
  // differ, as the loop divides by the row count.
  const int rows = static_cast<int>(std::ceil((toDegrees - fromDegrees) / kDegreesPerRow));
  Points profile;
  for (int i = 0; i <= rows; ++i)
    profile.push_back(AtLatitude(fromDegrees + (toDegrees - fromDegrees) * i / rows, radius));
  return profile;
}

// Long edges would cut through the ball.
Points WithShortEdges(const Points& outline) {
  constexpr float kLongestEdge = 0.07f;
  Points points;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
    const float steps = std::ceil(Length(edge) / kLongestEdge);
    // An edge of 0.2 gives points at 0, 1/3 and 2/3; its far corner comes with the next edge. A
    // corner repeated in place has no length and adds nothing.
    for (float step = 0; step < steps; ++step) points.push_back(outline[i] + edge * (step / steps));
  }
  return points;
}

Vec3 OnBall(Vec2 at, int layer) {
  // A point outside the ball's outline gets depth 0 and so lands on the rim, instead of giving the
  // root of a negative number.
  const float depth = std::sqrt(std::max(kBall * kBall - glm::dot(at, at), 0.f));
  return Normalized(Vec3{at, depth}) * (kBall + kLayerGap * (layer + 1));
}

}  // namespace

Points Oval(float halfWidth, float halfHeight, int points) {
  Points outline = Outline::Circle(1, points);
  for (Vec2& point : outline) point *= Vec2{halfWidth, halfHeight};
  return outline;
}

Points Bow(Vec2 from, Vec2 control, Vec2 to, int points) {
  Points path;
  for (Vec3 point : Arc({from, 0}, {control, 0}, {to, 0}, points)) path.emplace_back(point);
  return path;
}

void Gem(MeshBuilder& b, const Points& outline, float thickness) {
  std::vector<Vec3> edge;
  for (Vec2 corner : outline) edge.push_back(Lying({corner, 0}));
  const Vec3 peak = kUp * (thickness / 2);
  b.Group([&] { b.At(kZero, kStandUpright).Flat().Loft({{edge.size(), -peak}, edge, {edge.size(), peak}}); });
}

void Zone(MeshBuilder& b, float fromDegrees, float toDegrees, float radius) {
  b.Lathe(Meridian(fromDegrees, toDegrees, radius));
}

void Band(MeshBuilder& b, float fromDegrees, float toDegrees, float radius) {
  constexpr float kInsideTheBall = kBall * 0.92f;
  Points profile = Meridian(fromDegrees, toDegrees, radius);
  // An open end gets one more point at its latitude but inside the ball, so no gap shows under the
  // rim. At a pole the profile already meets the axis.
  if (fromDegrees > -90) profile.insert(profile.begin(), AtLatitude(fromDegrees, kInsideTheBall));
  if (toDegrees < 90) profile.push_back(AtLatitude(toDegrees, kInsideTheBall));
  b.Lathe(profile);
}

void Decal(MeshBuilder& b, Vec2 at, const Points& outline, int layer) {
  float reach = 0;
  for (Vec2 corner : outline) reach = std::max(reach, Distance(OnBall(at, 0), OnBall(at + corner, 0)));
  // A reach of 0.15 takes 3 rings, at shares 1, 2/3, 1/3 and 0: the last loop shrinks to the
  // single point `at` and closes the middle.
  const int rings = static_cast<int>(std::ceil(reach / kRingSpacing));

  const Points corners = WithShortEdges(outline);
  std::vector<std::vector<Vec3>> loops(rings + 1);
  for (int ring = 0; ring <= rings; ++ring) {
    const float share = 1 - static_cast<float>(ring) / rings;
    for (Vec2 corner : corners) loops[ring].push_back(Lying(OnBall(at + corner * share, layer)));
  }
  b.Group([&] { b.At(kZero, kStandUpright).Loft(loops); });
}

void Line(MeshBuilder& b, const Points& path, float width, int layer) {
  constexpr float kEndWidth = 0.55f;
  const size_t last = path.size() - 1;
  const auto edge = [&](size_t i, float side) {
    const Vec2 way = Normalized(path[std::min(i + 1, last)] - path[i ? i - 1 : 0]);
    // `i % last` is 0 at the first and the last point alone, so these two get the narrow width.
    return OnBall(path[i] + Vec2{-way.y, way.x} * (side * width / 2 * (i % last ? 1 : kEndWidth)), layer);
  };
  for (size_t i = 0; i < last; ++i) b.Quad(edge(i, -1), edge(i + 1, -1), edge(i + 1, 1), edge(i, 1));
}

}  // namespace App::Content::Modelling
