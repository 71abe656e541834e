/*
 * Turns calls such as Box, Tube or Lathe into triangles of one growing mesh. A shape call builds a
 * Shape about its own origin and hands it to Add, which flattens the shading if asked, lets Place
 * move it into the shared vertex and index arrays, then colours just the new vertices. Outlines go
 * through Skin and AddLid, round shapes mostly through a profile of (radius, y) points that is
 * revolved. Paint, style and placement live in _state, which is read when a shape is added, so
 * they must be set before it.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <span>
#include <stdexcept>

#include "engine/render/Outline.h"
#include "engine/render/Shape.h"

namespace Engine {
namespace {

using Profile = std::vector<Shape::ProfilePoint>;

// In degrees: where a profile, or the faces round an outline, stop being shaded as one curve.
constexpr float kSharpBend = 50;
constexpr float kSharpEdge = 40;

// A point is scaled first, then turned, then moved, so the scale works along the shape's own axes.
Mat4 Pose(Vec3 position, Quat rotation = {}, Vec3 scale = kOne) {
  return glm::scale(glm::translate(Mat4{1}, position) * glm::mat4_cast(rotation), scale);
}

// Stands the y axis on `from`, pointing at `to`.
Mat4 Along(Vec3 from, Vec3 to) { return Pose(from, from == to ? Quat{} : FromToRotation(kUp, to - from)); }

// The direction at a latitude, with the poles exactly on the axis so that they close.
Vec2 AtLatitude(float degrees) {
  return {std::abs(degrees) == 90 ? 0 : std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

void AddArc(Profile& profile, Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
  for (int i = 0; i <= steps; ++i) {
    // Multiplying before dividing makes the last step land on toDegrees exactly, which
    // AtLatitude's test for 90 relies on: -90 + 180 * 6 / 6 is 90.
    const Vec2 way = AtLatitude(fromDegrees + (toDegrees - fromDegrees) * i / steps);
    profile.push_back({center + way * radius, way});
  }
}

// A quarter of the segments, rounded to the nearest whole step, keeps facets about as long up an
// arc as round the axis: 12 gives 3, 6 gives 2.
int QuarterSteps(int segments) { return std::max((segments + 2) / 4, 1); }

std::vector<Vec2> SeenFromAbove(const std::vector<Vec3>& loop) {
  std::vector<Vec2> outline;
  for (Vec3 point : loop) outline.emplace_back(point.x, point.z);
  return outline;
}

// Joins the loops, bottom one first, into a skin without lids. All the points of a loop are stored
// together, loop after loop, as JoinLoops is told just one size for them all.
Shape Skin(const std::vector<std::vector<Vec3>>& loops, float curved) {
  float area = 0;
  // One sum decides for all loops, since reversing only some would join points that run opposite
  // ways round. A loop shrunk to a point adds 0 and leaves the decision to the others.
  for (const auto& loop : loops) area += Outline::SignedArea(SeenFromAbove(loop));

  Shape shape;
  for (std::vector<Vec3> loop : loops) {
    if (loop.size() != loops.front().size()) throw std::invalid_argument("A loft's loops differ in size");
    if (area < 0) std::ranges::reverse(loop);
    for (Vec3 point : loop) shape.vertices.push_back({.position = point, .curved = curved});
  }
  if (!loops.empty()) shape.JoinLoops(loops.front().size());
  shape.ShadeUpTo(kSharpEdge);
  return shape;
}

// The lid gets vertices of its own instead of sharing the skin's, so it keeps one flat normal and
// the rim stays sharp.
void AddLid(Shape& shape, const std::vector<Vec2>& outline, float y, Vec3 facing) {
  const uint32_t first = shape.vertices.size();
  for (Vec3 point : Outline::Loop(outline, y)) {
    shape.vertices.push_back({.position = point, .normal = facing, .curved = 0});
  }
  std::vector<uint32_t> triangles = Outline::Triangulate(outline);
  // Triangulate's order suits a lid that faces down. Reversing the whole list turns each triangle
  // over: 0 1 2, 0 2 3 becomes 3 2 0, 2 1 0.
  if (facing.y > 0) std::ranges::reverse(triangles);
  for (uint32_t index : triangles) shape.indices.push_back(first + index);
}

// Expects bottomY not to be above topY, because Skin takes its loops from the bottom up. Box
// ensures this with abs, Extrude with min and max.
Shape Prism(const std::vector<Vec2>& outline, float bottomY, float topY) {
  Shape shape = Skin({Outline::Loop(outline, bottomY), Outline::Loop(outline, topY)}, 0);
  AddLid(shape, outline, bottomY, -kUp);
  AddLid(shape, outline, topY, kUp);
  return shape;
}

// Gives each stretch between two points its own normal. Where two stretches bend gently, their
// shared point is kept once with the mean normal; at a sharp bend it is stored twice, once with
// each normal.
Shape Turned(const std::vector<Vec2>& points, int segments) {
  Profile profile;
  for (size_t i = 1; i < points.size(); ++i) {
    // A stretch without length has no direction to normalize. Cylinder counts on this skip: with a
    // toRadius of 0 its last two points coincide, and the cone gets no top lid.
    if (points[i] == points[i - 1]) continue;
    const Vec2 way = glm::normalize(points[i] - points[i - 1]);
    // The way turned clockwise, which is outwards for a profile that climbs: (0, 1) gives (1, 0).
    // Going inwards along a level, (-1, 0) gives (0, 1), facing up.
    const Vec2 normal{way.y, -way.x};
    const float curved = way.y == 0 ? 0 : 1;
    if (!profile.empty() && glm::dot(profile.back().normal, normal) > std::cos(kSharpBend * kDegToRad)) {
      profile.back().normal = glm::normalize(profile.back().normal + normal);
    } else {
      profile.push_back({points[i - 1], normal, curved});
    }
    profile.push_back({points[i], normal, curved});
  }
  return Shape::Revolved(profile, segments);
}

}  // namespace

MeshBuilder& MeshBuilder::Paint(Color bottom, Color top) {
  _state.bottom = bottom;
  _state.top = top;
  return *this;
}

MeshBuilder& MeshBuilder::Glow(float amount) {
  _state.glow = amount;
  return *this;
}

MeshBuilder& MeshBuilder::Segments(int count) {
  // Three sides are the fewest that enclose anything.
  _state.segments = std::max(count, 3);
  return *this;
}

MeshBuilder& MeshBuilder::Smooth() {
  _state.smooth = true;
  return *this;
}

MeshBuilder& MeshBuilder::Flat() {
  _state.smooth = false;
  return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 euler, Vec3 scale) {
  _state.placement = Pose(position, Euler(euler), scale);
  return *this;
}

void MeshBuilder::GroupAt(const Mat4& transform, const std::function<void()>& parts) {
  const State outer = _state;
  // The outer placement moves into the origin, so that At() inside the group replaces the group's
  // own placement and nothing outside it.
  _state.origin = outer.origin * outer.placement * transform;
  _state.placement = Mat4{1};
  parts();
  _state = outer;
}

MeshBuilder& MeshBuilder::Group(const std::function<void()>& parts) {
  GroupAt(Mat4{1}, parts);
  return *this;
}

MeshBuilder& MeshBuilder::Mirrored(const std::function<void()>& parts) {
  // `parts` runs twice from the same state, because GroupAt restores it in between. The negative x
  // scale of the second run is what makes Place turn the triangles round.
  for (float side : {1.f, -1.f}) GroupAt(Pose(kZero, {}, {side, 1, 1}), parts);
  return *this;
}

MeshBuilder& MeshBuilder::Radial(int count, const std::function<void(int)>& parts) {
  for (int i = 0; i < count; ++i) GroupAt(Pose(kZero, Euler(0, 360.f * i / count, 0)), [&] { parts(i); });
  return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size) {
  // Without abs, a negative size would put the top below the bottom.
  const Vec3 half = glm::abs(size) / 2.f;
  return Add(Prism({{-half.x, -half.z}, {half.x, -half.z}, {half.x, half.z}, {-half.x, half.z}}, -half.y, half.y),
             Pose(center));
}

MeshBuilder& MeshBuilder::RoundedBox(Vec3 center, Vec3 size, float radius, int steps) {
  constexpr float kPartlyCurved = 0.4f;
  steps = std::max(steps, 1);
  // At half the shortest side the rounded edges meet. A larger radius would make `core` negative
  // and push the corners past each other.
  radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
  const Vec3 core = size / 2.f - radius;
  const Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  const std::vector<Vec2> circle = Outline::Circle(1, 4 * steps);

  // A sphere, cut into eighths that are moved out to the corners.
  Profile latitudes;
  // Both arcs hold a row at latitude 0, one at each end of the core's height. The band between
  // these two rows forms the upright sides.
  AddArc(latitudes, {0, -core.y}, radius, -90, 0, steps);
  AddArc(latitudes, {0, core.y}, radius, 0, 90, steps);
  Shape shape;
  for (const Shape::ProfilePoint& row : latitudes) {
    for (int corner = 0; corner < 4; ++corner) {
      for (int step = 0; step <= steps; ++step) {
        // Neighbouring corners share a direction but not a place, and the gap between them becomes
        // a flat side. The modulo brings the end of the last corner back to the start: with 2
        // steps, 3 * 2 + 2 is 8, which wraps to 0.
        const Vec2 way = circle[(corner * steps + step) % circle.size()];
        const Vec2 place = corners[corner] * Vec2{core.x, core.z} + way * row.position.x;
        shape.vertices.push_back({.position = {place.x, row.position.y, place.y},
                                  .normal = {way.x * row.normal.x, row.normal.y, way.y * row.normal.x},
                                  .curved = kPartlyCurved});
      }
    }
  }
  // `side` is the number of vertices a corner has in one row, and `top` is where the last row
  // begins. With one step that is 2 and, after four rows of 8, 24.
  const uint32_t side = steps + 1, top = shape.vertices.size() - 4 * side;
  shape.JoinLoops(4 * side);
  // At the poles the row's radius is 0, so each corner's vertices fall together and one from each
  // is enough for the flat face. Two triangles fill it, wound the other way on top.
  for (uint32_t i : {1u, 2u}) {
    shape.AddTriangle(0, i * side, (i + 1) * side);
    shape.AddTriangle(top, top + (i + 1) * side, top + i * side);
  }
  return Add(std::move(shape), Pose(center));
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii) {
  Profile profile;
  // A unit sphere; the radii come in as a scale, and Place corrects the normals for it.
  AddArc(profile, {0, 0}, 1, -90, 90, (_state.segments + 1) / 2);
  return Add(Shape::Revolved(profile, _state.segments), Pose(center, {}, radii));
}

MeshBuilder& MeshBuilder::Dome(Vec3 center, Vec3 radii) {
  // The flat base comes first, facing down. Its outer point is repeated by the arc with a sideways
  // normal, which keeps the rim sharp.
  Profile profile{{{0, 0}, {0, -1}, 0}, {{1, 0}, {0, -1}, 0}};
  AddArc(profile, {0, 0}, 1, 0, 90, QuarterSteps(_state.segments));
  return Add(Shape::Revolved(profile, _state.segments), Pose(center, {}, radii));
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius) {
  Profile profile;
  AddArc(profile, {0, 0}, fromRadius, -90, 0, QuarterSteps(_state.segments));
  // The side needs no points of its own: it spans the last row of the lower arc and the first of
  // this one. If both ends coincide, two half spheres remain.
  AddArc(profile, {0, Distance(from, to)}, toRadius, 0, 90, QuarterSteps(_state.segments));
  return Add(Shape::Revolved(profile, _state.segments), Along(from, to));
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius) {
  const float length = Distance(from, to);
  return Add(Turned({{0, 0}, {fromRadius, 0}, {toRadius, length}, {0, length}}, _state.segments), Along(from, to));
}

MeshBuilder& MeshBuilder::Torus(Vec3 center, float radius, float tubeRadius, int tubeSegments) {
  Profile profile;
  // The circle ends where it began, so the tube closes on itself.
  AddArc(profile, {radius, 0}, tubeRadius, 0, 360, std::max(tubeSegments, 3));
  return Add(Shape::Revolved(profile, _state.segments), Pose(center));
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, Vec3 center) {
  return Add(Turned(profile, _state.segments), Pose(center));
}

// Lays a ring of points round each path point, square to the path, and joins the rings in order. A
// path of fewer than two points has no direction and adds nothing.
MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float startRadius, float endRadius) {
  constexpr float kEndBulge = 0.6f;
  if (path.size() < 2) return *this;

  Shape shape;
  Quat frame;
  const std::vector<Vec3> circle = Outline::Loop(Outline::Circle(1, _state.segments), 0);
  // An end is a ring whose points all coincide, so JoinLoops can treat it like the others. It lies
  // 0.6 of the radius beyond the path, which gives a blunt tip.
  const auto addEnd = [&](Vec3 point, Vec3 outwards, float radius) {
    shape.vertices.insert(shape.vertices.end(), circle.size(), {point + outwards * radius * kEndBulge, outwards});
  };
  const size_t last = path.size() - 1;
  for (size_t i = 0; i <= last; ++i) {
    // Inner points take the direction between their two neighbours, which halves the bend there;
    // the first and last have a single neighbour to go by.
    const Vec3 tangent = Normalized(path[std::min(i + 1, last)] - path[i ? i - 1 : 0]);
    const float radius = Lerp(startRadius, endRadius, static_cast<float>(i) / last);
    // Turning the last frame as little as possible keeps the tube from twisting.
    frame = FromToRotation(frame * kUp, tangent) * frame;
    if (i == 0) addEnd(path[i], -tangent, radius);
    for (Vec3 way : circle) shape.vertices.push_back({path[i] + frame * way * radius, frame * way});
    if (i == last) addEnd(path[i], tangent, radius);
  }
  shape.JoinLoops(circle.size());
  return Add(std::move(shape));
}

MeshBuilder& MeshBuilder::Extrude(const std::vector<Vec2>& outline, float bottomY, float topY) {
  return Add(Prism(outline, std::min(bottomY, topY), std::max(bottomY, topY)));
}

MeshBuilder& MeshBuilder::Plate(const std::vector<Vec2>& outline, float thickness) {
  // The prism is built lying down, with the outline's second coordinate along z. The quarter turn
  // about x brings that coordinate to +y.
  return Add(Prism(outline, -thickness / 2, thickness / 2), Pose(kZero, Euler(-90, 0, 0)));
}

MeshBuilder& MeshBuilder::Polygon(const std::vector<Vec2>& outline, float y) {
  Shape shape;
  AddLid(shape, outline, y, kUp);
  return Add(std::move(shape));
}

MeshBuilder& MeshBuilder::Loft(const std::vector<std::vector<Vec3>>& loops) { return Add(Skin(loops, 1)); }

MeshBuilder& MeshBuilder::Ring(Vec3 center, float innerRadius, float outerRadius) {
  // Listed from the outside in, so that Turned finds a normal that points up.
  return Lathe({{outerRadius, 0}, {innerRadius, 0}}, center);
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) { return Quad(a, b, c, c); }

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  Shape shape;
  shape.AddFace({a, b, c, d});
  return Add(std::move(shape));
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
  // Going past Add keeps the mesh's colours, glow and normals from being overwritten by the
  // current style.
  Place({mesh.Vertices(), mesh.Indices()}, Mat4{1});
  return *this;
}

// The builder keeps its arrays, so it can take more shapes and build again.
MeshPtr MeshBuilder::Build() const { return std::make_shared<const Mesh>(_vertices, _indices); }

MeshBuilder& MeshBuilder::Add(Shape shape, const Mat4& transform) {
  if (!_state.smooth) shape.ShadeUpTo(0);
  const size_t first = _vertices.size();
  Place(shape, transform);

  // Taken only after Place, whose push_back may move the array. Heights are measured on placed
  // vertices, so a shape that At() lays on its side still blends upwards.
  const std::span added = std::span{_vertices}.subspan(first);
  float lowest = std::numeric_limits<float>::max(), highest = -lowest;
  for (const Mesh::Vertex& vertex : added) {
    lowest = std::min(lowest, vertex.position.y);
    highest = std::max(highest, vertex.position.y);
  }
  for (Mesh::Vertex& vertex : added) {
    vertex.color = Mix(_state.bottom, _state.top, InverseLerp(lowest, highest, vertex.position.y));
    vertex.glow = _state.glow;
  }
  return *this;
}

void MeshBuilder::Place(const Shape& shape, const Mat4& transform) {
  const Mat4 matrix = _state.origin * _state.placement * transform;
  const Vec3 x{matrix[0]}, y{matrix[1]}, z{matrix[2]};
  // The sign of the determinant: a negative scale on one axis, or on all three, mirrors the shape,
  // while on two it amounts to a half turn.
  const bool mirrored = Dot(Cross(x, y), z) < 0;
  // The cofactors turn normals rightly under any scale, even one that flattens the shape.
  const glm::mat3 normalMatrix = glm::mat3{Cross(y, z), Cross(z, x), Cross(x, y)} * (mirrored ? -1.f : 1.f);

  const uint32_t first = _vertices.size();
  for (Mesh::Vertex vertex : shape.vertices) {
    vertex.position = matrix * Vec4{vertex.position, 1};
    vertex.normal = normalMatrix * vertex.normal;
    // A normal can vanish: under a scale of (1, 0, 1) those facing sideways become zero and are
    // left so, while those facing up survive.
    if (const float length = Length(vertex.normal); length > 0) vertex.normal /= length;
    _vertices.push_back(vertex);
  }
  for (uint32_t index : shape.indices) _indices.push_back(first + index);
  // Mirroring turns every triangle inside out; reversing the indices just added turns them back.
  if (mirrored) std::reverse(_indices.end() - shape.indices.size(), _indices.end());
}

}  // namespace Engine
