#include "content/fighters/weapons/Armoury.h"

namespace App::Content::Armoury {

namespace {

MeshPtr RodOfSides(Color core, Color edge, float radius, float glow, uint32_t sides) {
  const uint32_t top = sides, bottom = sides + 1;
  constexpr float kFlatness = 0.72f;
  // Shading it flatter than it is, and without a rim light, hides the seams between neighbours.
  constexpr float kCurved = 0;

  std::vector<Mesh::Vertex> vertices;
  std::vector<uint32_t> indices;
  for (Vec3 way : Outline::Loop(Outline::Circle(1, static_cast<int>(sides)), 0)) {
    const uint32_t here = vertices.size(), next = (here + 1) % sides;
    vertices.push_back({way * radius, Normalized(way + kUp * 0.6f), edge, glow, kCurved});
    indices.insert(indices.end(), {here, top, next, here, next, bottom});
  }
  for (float side : {1.f, -1.f}) vertices.push_back({kUp * (side * radius * kFlatness), kUp, core, glow, kCurved});
  return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace

MeshPtr Rod(Color core, Color edge, float radius, float glow, uint32_t sides) {
  // A fight shows its rods a few pixels wide. Pieces are never turned, so a row of them is as wide as one piece is
  // across the row. With five sides that width changes by 5 % at most with the way the row runs, as with ten sides and
  // less than with six or eight.
  constexpr uint32_t kFarSides = 5;
  constexpr float kFarPixels = 7;  // of radius
  const MeshPtr rod = RodOfSides(core, edge, radius, glow, sides);
  if (sides <= kFarSides) return rod;
  const float boundsPerRadius = Distance(rod->BoundsMin(), rod->BoundsMax()) / 2 / radius;
  return Mesh::WithCoarser(*rod, RodOfSides(core, edge, radius, glow, kFarSides), kFarPixels * boundsPerRadius);
}

MeshPtr Bead(Color color, float radius, float glow) {
  return MeshBuilder().Paint(color).Glow(glow).Segments(5).Sphere(kZero, radius).Build();
}

MeshPtr Shard(Color color, const Points& outline, float thickness, float glow) {
  MeshBuilder b;
  Gem(b.Paint(color).Glow(glow).At(kZero, {-90, 0, 0}), outline, thickness);
  return b.Build();
}

MeshPtr Link(Color color, float radius) {
  return MeshBuilder()
      .Paint(color)
      .Segments(5)
      .Lathe({{radius, -0.12f}, {radius * 0.74f, 0.14f}, {radius * 0.45f, -0.12f}})
      .Build();
}

std::vector<MeshPtr> Runs(std::initializer_list<std::pair<MeshPtr, int>> runs) {
  std::vector<MeshPtr> pieces;
  for (const auto& [piece, count] : runs) pieces.insert(pieces.end(), count, piece);
  return pieces;
}

}  // namespace App::Content::Armoury
