/*
 * Builds triangle geometry as shared vertices with index triples, and works out its normals. The
 * building methods add their triangles through AddTriangle, which drops those without area.
 * ShadeUpTo belongs at the end: it derives normals from the finished triangles and rewrites both
 * lists, so vertex indices noted before it no longer hold.
 */
#include "engine/render/Shape.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Outline.h"

namespace Engine {
namespace {

// Zero for a triangle without area, however small the shape is.
Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c) {
  constexpr float kThinnest = 1e-5f;
  const Vec3 normal = Cross(b - a, c - a);
  const float length = Length(normal);
  // The cross product grows with the square of the size, so it is compared with squared edges: the
  // same shape passes or fails alike at 0.01 or 100 units. When all corners coincide, 0 > 0 is
  // false and nothing is divided by zero.
  return length > kThinnest * std::max(SqrLength(b - a), SqrLength(c - a)) ? normal / length : kZero;
}

}  // namespace

Shape Shape::Revolved(const std::vector<ProfilePoint>& profile, int segments) {
  const std::vector<Vec2> circle = Outline::Circle(1, segments);
  Shape shape;
  for (const auto& [position, normal, curved] : profile) {
    for (Vec2 way : circle) {
      // A profile point on the axis, with x = 0, still gets a full loop of coinciding vertices,
      // because JoinLoops needs loops of equal size. The triangles that collapse there are left
      // out.
      shape.vertices.push_back({.position = {way.x * position.x, position.y, way.y * position.x},
                                .normal = {way.x * normal.x, normal.y, way.y * normal.x},
                                .curved = curved});
    }
  }
  shape.JoinLoops(segments);
  return shape;
}

void Shape::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  if (FaceNormal(vertices[a].position, vertices[b].position, vertices[c].position) == kZero) return;
  indices.insert(indices.end(), {a, b, c});
}

void Shape::AddFace(const std::vector<Vec3>& corners) {
  const uint32_t first = vertices.size();
  // Uses the first and last triangle of the fan, so that a quad with two coinciding corners still
  // gets a direction from its other half. Needs at least three corners; with exactly three, the
  // second term is zero.
  const Vec3 normal =
      FaceNormal(corners[0], corners[1], corners[2]) + FaceNormal(corners[0], corners[2], corners.back());
  for (Vec3 corner : corners) vertices.push_back({.position = corner, .normal = normal, .curved = 0});
  for (uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i);
}

void Shape::JoinLoops(uint32_t loopSize) {
  for (uint32_t here = 0; here + loopSize < vertices.size(); ++here) {
    // The neighbour in the same loop, wrapping round at its end: with loops of 8, vertex 15 is
    // followed by 15 - 7 + 0 = 8.
    const uint32_t next = here - here % loopSize + (here + 1) % loopSize;
    AddTriangle(here, here + loopSize, next + loopSize);
    AddTriangle(here, next + loopSize, next);
  }
}

void Shape::ShadeUpTo(float degrees) {
  constexpr float kSameDirection = 0.9999f;
  // At 0 degrees the cosine is 1, and rounding could then make a face disagree even with itself.
  // The cap prevents that and keeps the halves of a flat quad together.
  const float leastAgreement = std::min(std::cos(degrees * kDegToRad), kSameDirection);

  std::vector<Vec3> faces;
  std::vector<std::vector<Vec3>> facesAt(vertices.size());
  for (size_t i = 0; i < indices.size(); i += 3) {
    const auto corner = [&](size_t offset) { return vertices[indices[i + offset]].position; };
    faces.push_back(FaceNormal(corner(0), corner(1), corner(2)));
    for (size_t offset = 0; offset < 3; ++offset) {
      // A quad counts once, whether one or both of its halves touch the vertex.
      auto& known = facesAt[indices[i + offset]];
      // Looking at the latest face alone is enough for quads whose halves follow each other in the
      // indices, as JoinLoops adds them.
      if (known.empty() || Dot(known.back(), faces.back()) < kSameDirection) known.push_back(faces.back());
    }
  }

  std::vector<Mesh::Vertex> shaded;
  std::vector<std::vector<uint32_t>> copiesOf(vertices.size());
  for (size_t i = 0; i < indices.size(); ++i) {
    Mesh::Vertex vertex = vertices[indices[i]];
    Vec3 sum{0};
    for (Vec3 face : facesAt[indices[i]]) {
      // Blending is decided for each triangle's corner, so one vertex can end up with several
      // normals: on a cube with shared corners and a limit of 30 degrees, the three faces have a
      // dot product of 0, below 0.87, and stay apart.
      if (Dot(face, faces[i / 3]) >= leastAgreement) sum += face;
    }
    vertex.normal = Normalized(sum);
    if (degrees == 0) vertex.curved = 0;

    auto& copies = copiesOf[indices[i]];
    auto same = std::ranges::find_if(copies, [&](uint32_t copy) { return shaded[copy].normal == vertex.normal; });
    if (same == copies.end()) {
      // A normal not yet seen at this vertex gets a copy of its own. Vertices that no triangle
      // uses get none and so disappear.
      same = copies.insert(same, shaded.size());
      shaded.push_back(vertex);
    }
    // Has to come last, since the lookups above need the old index.
    indices[i] = *same;
  }
  vertices = std::move(shaded);
}

}  // namespace Engine
