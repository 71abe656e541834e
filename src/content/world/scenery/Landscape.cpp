/*
 * Turns a relief function into faceted land round the chain of platforms and places objects on it.
 * Terrain stores the relief, and Scatter reads it for the height of the spots it hands to its
 * callback, which can then call Put; before Terrain the ground is flat at 0. Facet shades, strays,
 * turns and the callers' own choices share one random stream, so a layout depends on the seed and
 * on the order of calls.
 */
#include "content/world/scenery/Landscape.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

#include "map/PtPMap.h"

namespace App::Content {
namespace {

using Layer::Game::PtPMap;

constexpr float kChainLength = 3 * PtPMap::kPlatformSpacing;
constexpr Vec2 kChainCenter{PtPMap::kPlatformSidestep / 2, kChainLength / 2};
constexpr float kHorizon = 270;

// The terrain's cells, which are small under the platforms and grow towards the horizon.
constexpr int kHalfColumns = 24;
constexpr int kHalfRows = 30;
constexpr int kTileCells = 6;
constexpr float kNearCellSize = 3.1f;

float GridLine(int index, int half, float reach) {
  const float share = static_cast<float>(index) / half;
  // Column 12 of 24 has a share of 0.5 and lands at 37.2 + 145.6 / 32 = 41.75, while column 24
  // lands on reach itself. The odd whole power keeps the sign of share, so both sides mirror; a
  // fractional one would give NaN for negative shares.
  return index * kNearCellSize + (reach - half * kNearCellSize) * std::pow(share, 5.f);
}

Vec2 GridPoint(int column, int row) {
  const Vec2 place{GridLine(column, kHalfColumns, 220), GridLine(row, kHalfRows, 245)};
  // The wobble depends on place alone, so neighbouring tiles compute the same corners along their
  // shared edge and no crack opens.
  const Vec2 wobble{Landscape::Noise(place, 2.3f, 8), Landscape::Noise(place, 2.3f, 9)};
  return kChainCenter + place + wobble * kNearCellSize * 0.3f;
}

}  // namespace

Landscape::Landscape(Node& root, uint64_t seed)
    : _root(root.AddChild("land").SetLocalPosition(-kUp * kDepth)), _random(seed) {}

float Landscape::Noise(Vec2 place, float size, int layer) { return glm::simplex(place / size + 17.3f * layer); }

float Landscape::DistanceFromPlatforms(Vec2 place) {
  // Clamping y measures from the nearest point of the chain's middle line, so belts have straight
  // sides and round ends.
  return Length(place - Vec2{kChainCenter.x, std::clamp(place.y, 0.f, kChainLength)});
}

Node& Landscape::Plain(Color color, std::string_view pattern, float patternSize, float glow) {
  Material material = Material::Matte();
  material.glow = glow;
  if (!pattern.empty()) material.pattern = Sprite::Load(pattern);
  material.patternSize = patternSize;
  const MeshPtr disc = MeshBuilder().Segments(8).Disc({kChainCenter.x, 0, kChainCenter.y}, kHorizon).Build();
  return AddMesh(_root, "plain", disc, color, material);
}

void Landscape::Terrain(Relief relief, const Paint& paint) {
  _relief = std::move(relief);
  // Both half counts must be multiples of kTileCells, or the last tiles would run past the reach.
  for (int row = -kHalfRows; row < kHalfRows; row += kTileCells) {
    for (int column = -kHalfColumns; column < kHalfColumns; column += kTileCells) {
      const MeshPtr tile = TerrainTile(column, row, paint);
      if (tile->TriangleCount() > 0) AddMesh(_root, "terrain", tile, kWhite, Material::Matte());
    }
  }
}

MeshPtr Landscape::TerrainTile(int firstColumn, int firstRow, const Paint& paint) {
  Vec3 corners[kTileCells + 1][kTileCells + 1];
  for (int z = 0; z <= kTileCells; ++z) {
    for (int x = 0; x <= kTileCells; ++x) {
      const Vec2 place = GridPoint(firstColumn + x, firstRow + z);
      corners[x][z] = {place.x, _relief(place), place.y};
    }
  }

  std::vector<Mesh::Vertex> vertices;
  std::vector<uint32_t> indices;
  const auto addFacet = [&](Vec3 a, Vec3 b, Vec3 c) {
    // A facet with a corner above the water is kept whole, and the plain covers its wet part.
    if (std::max({a.y, b.y, c.y}) <= 0) return;
    const Vec3 normal = Normalized(Cross(b - a, c - a));
    const float shade = Between(0.96f, 1);
    const Color color = paint((a + b + c) / 3.f) * Color{shade, shade, shade};
    // Facets share no vertices, as each has its own normal and colour.
    for (Vec3 corner : {a, b, c}) {
      indices.push_back(static_cast<uint32_t>(vertices.size()));
      vertices.push_back({corner, normal, color, 0.2f, 0});
    }
  };
  for (int z = 0; z < kTileCells; ++z) {
    for (int x = 0; x < kTileCells; ++x) {
      // This order of corners makes the cross product point up; swapping two would turn the normal
      // down.
      addFacet(corners[x][z], corners[x][z + 1], corners[x + 1][z + 1]);
      addFacet(corners[x][z], corners[x + 1][z + 1], corners[x + 1][z]);
    }
  }
  return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

void Landscape::Scatter(const Belt& belt, const std::function<void(Vec3)>& put) {
  const float stray = belt.spacing * 0.38f;
  for (float z = -belt.outer; z < kChainLength + belt.outer; z += belt.spacing) {
    for (float x = -belt.outer; x < belt.outer; x += belt.spacing) {
      const Vec2 place = Vec2{x, z} + Vec2{Between(-stray, stray), Between(-stray, stray)};
      const float distance = DistanceFromPlatforms(place);
      // Tested after the stray, with the outer edge left out, so belts that meet at one distance
      // don't overlap.
      if (distance >= belt.inner && distance < belt.outer) put({place.x, _relief(place), place.y});
    }
  }
}

Node& Landscape::Put(const MeshPtr& mesh, Vec3 place, Vec3 scale, Color tint) {
  return AddMesh(_root, "prop", mesh, tint, {.rim = 0.2f, .gloss = 0, .glow = 0.3f})
      .SetLocalPosition(place)
      .SetLocalEuler({0, Between(0, 360), 0})
      .SetLocalScale(scale);
}

Node& Landscape::Float(const MeshPtr& mesh, Vec3 place, float height, float scale, Color tint) {
  // _root is lowered by kDepth, and adding it here cancels that. place.y is ignored.
  Node& prop = Put(mesh, {place.x, kDepth + height, place.z}, scale, tint);
  Sway(prop, {Between(-1.5f, 1.5f), Between(0.6f, 1.2f), 0}, Between(7, 12));
  return prop;
}

}  // namespace App::Content
