/*
 * Makes the rim of a ground as a closed anticlockwise loop of points and answers questions about
 * places on it. The constructor takes a shape drawn for radius 1 and scales it to the ground's
 * size. A direction is turned into a way along the rim by WayTowards, and a way into a point by
 * PointAt or a facing by OutwardAt. The signs in Rounded, OutwardAt and WayTowards rely on the
 * points running anticlockwise.
 */
#include "content/world/ground/GroundOutline.h"

#include "engine/render/Outline.h"

namespace App::Content {
namespace {

using Points2 = std::vector<Vec2>;

Vec2 Polar(float radius, float degrees) {
  return radius * Vec2{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

// Positive when b lies anticlockwise of a, by less than half a turn.
float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Leaves out its last point, which is the first of whatever follows.
void AddArc(Points2& points, Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
  for (int step = 0; step < steps; ++step) {
    points.push_back(center + Polar(radius, Lerp(fromDegrees, toDegrees, static_cast<float>(step) / steps)));
  }
}

// Rounds the corners that jut out, from `cut` before each to `cut` after it. Notches stay sharp.
Points2 Rounded(const Points2& corners, float cut) {
  constexpr int kCornerPoints = 7;
  Points2 points;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 corner = corners[i];
    const Vec2 back = Normalized(corners[(i + corners.size() - 1) % corners.size()] - corner);
    const Vec2 ahead = Normalized(corners[(i + 1) % corners.size()] - corner);
    // At a corner that juts out, the way back lies anticlockwise of the way ahead. For the corner
    // (1, 1) of a square, ahead is (-1, 0) and back is (0, -1), which gives +1; a notch gives a
    // negative value.
    if (Cross2(ahead, back) < 0) {
      points.push_back(corner);
      continue;
    }
    // Each cut has to leave some of the side between two corners: the short sides of DoubleSquare
    // are 0.5 long and lose 0.22 at one end.
    const std::vector<Vec3> bend =
        Outline::Arc({corner + back * cut, 0}, {corner, 0}, {corner + ahead * cut, 0}, kCornerPoints);
    points.insert(points.end(), bend.begin(), bend.end());
  }
  return points;
}

// Corners at even angles, taking their distances from `radii` in turn.
Points2 Regular(int count, float firstDegrees, const std::vector<float>& radii) {
  Points2 corners;
  for (int i = 0; i < count; ++i) corners.push_back(Polar(radii[i % radii.size()], firstDegrees + 360.f * i / count));
  return corners;
}

// The two circles cross where sin(angle) = 0.42 / 0.78, about 32.6 degrees, so each arc ends where
// the other starts. Moving a centre or changing a radius calls for new angles.
Points2 Eight() {
  Points2 points;
  AddArc(points, {0, 0.42f}, 0.78f, -32.6f, 212.6f, 28);
  AddArc(points, {0, -0.42f}, 0.78f, 147.4f, 392.6f, 28);
  return points;
}

Points2 Blossom() {
  Points2 points;
  // Neighbouring petals cross about 81 degrees either side of each petal's outward direction,
  // which is where the arcs are cut off.
  for (float petal : {90, 162, 234, 306, 378}) AddArc(points, Polar(0.6f, petal), 0.5f, petal - 81, petal + 81, 12);
  return points;
}

// The lobes meet in the dent at 140 and 40 degrees. The straight flanks come from the gaps between
// the lobes and the small arc at the tip.
Points2 Heart() {
  Points2 points;
  AddArc(points, {0.46f, 0.36f}, 0.6f, -36, 140, 18);
  AddArc(points, {-0.46f, 0.36f}, 0.6f, 40, 226, 19);
  AddArc(points, {0, -0.92f}, 0.22f, 216, 342, 7);
  return points;
}

Points2 DoubleSquare() {
  constexpr float kFar = 1.02f, kNear = 0.52f;
  return Rounded({{kFar, -kNear},
                  {kFar, kFar},
                  {-kNear, kFar},
                  {-kNear, kNear},
                  {-kFar, kNear},
                  {-kFar, -kFar},
                  {kNear, -kFar},
                  {kNear, -kNear}},
                 0.22f);
}

Points2 UnitOutline(eGroundShape shape) {
  switch (shape) {
    case eGroundShape::StarPrism:
      return Rounded(Regular(10, 90, {1.42f, 0.74f}), 0.36f);
    case eGroundShape::QuadrangularPrism:
      return Rounded(Regular(4, 45, {1.28f}), 0.28f);
    case eGroundShape::TriangularPrism:
      return Rounded(Regular(3, 90, {1.5f}), 0.55f);
    case eGroundShape::HexagonalColumn:
      return Rounded(Regular(6, 0, {1.09f}), 0.16f);
    case eGroundShape::Eight:
      return Eight();
    case eGroundShape::Five:
      return Blossom();
    case eGroundShape::Heart:
      return Heart();
    case eGroundShape::DoubleSquare:
      return DoubleSquare();
    case eGroundShape::Cylinder:
      break;
  }
  return Regular(56, 0, {1});
}

}  // namespace

float GroundRadius(eGroundSize size) {
  if (size == eGroundSize::Small) return 3.5f;
  return size == eGroundSize::Mid ? 4.5f : 5.5f;
}

GroundOutline::GroundOutline(eGroundShape shape, eGroundSize size)
    : _radius(GroundRadius(size)), _points(UnitOutline(shape)) {
  for (Vec2& point : _points) point *= _radius;
}

// The radius stays that of the whole ground, so only the points tell how far the inset line
// reaches.
GroundOutline GroundOutline::Inset(float distance) const {
  GroundOutline inset = *this;
  inset._points = Outline::Inset(_points, distance);
  return inset;
}

float GroundOutline::Perimeter() const {
  float length = 0;
  for (size_t i = 0; i < _points.size(); ++i) length += Length(_points[(i + 1) % _points.size()] - _points[i]);
  return length;
}

// Walks edge by edge and uses up the way: 1.2 along edges of 0.5 leaves 0.7, then 0.2, and ends
// 0.2 into the third. The index wraps, so a remainder left by rounding runs on into the first
// edge.
Vec3 GroundOutline::PointAt(float way) const {
  way = Repeat(way, Perimeter());
  for (size_t i = 0;; ++i) {
    const Vec2 from = _points[i % _points.size()];
    const Vec2 edge = _points[(i + 1) % _points.size()] - from;
    if (way <= Length(edge)) {
      const Vec2 point = from + Normalized(edge) * way;
      return {point.x, 0, point.y};
    }
    way -= Length(edge);
  }
}

Vec3 GroundOutline::OutwardAt(float way, float stretch) const {
  const Vec3 along = Normalized(PointAt(way + stretch / 2) - PointAt(way - stretch / 2));
  // A quarter turn clockwise from the walking direction, which is outwards on an anticlockwise
  // rim.
  return {along.z, 0, -along.x};
}

float GroundOutline::WayTowards(Vec2 direction) const {
  float way = 0;
  for (size_t i = 0; i < _points.size(); ++i) {
    const Vec2 from = _points[i], to = _points[(i + 1) % _points.size()];
    const float before = Cross2(from, direction), after = Cross2(direction, to);
    // The ray leaves through the edge whose ends lie on either side of it, and the cross products
    // divide that edge. From (1, 0) to (0, 1), direction (1, 3) gives 3 and 1, so the place is 3/4
    // along, at (0.25, 0.75). A direction through a corner belongs to the edge that starts there;
    // a zero direction matches none and gives 0.
    if (before >= 0 && after > 0) return way + Length(to - from) * before / (before + after);
    way += Length(to - from);
  }
  return 0;
}

}  // namespace App::Content
