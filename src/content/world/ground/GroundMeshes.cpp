/*
 * Builds the meshes of an island from its outline: a flat field, a border and a bright rim round
 * it, a thick side, and a rock that tapers away below. Neighbouring parts meet at the same insets
 * and depths, so a change to one of the constants moves two parts at once. Of() asks a per-run map
 * of weak pointers first and makes the whole set when one of the five meshes has expired.
 */
#include "content/world/ground/GroundMeshes.h"

#include <map>

#include "engine/core/PerRun.h"
#include "engine/math/Random.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Outline.h"

namespace App::Content {
namespace {

using Outline::Loop;

constexpr float kRimWidth = 0.19f;
constexpr float kBorderWidth = 0.35f;  // from the outline, so it includes the rim
constexpr float kRimDepth = 0.12f;
constexpr float kEdgeDepth = 0.75f;

constexpr Color Gray(float value) { return {value, value, value}; }

// Shrinks the field towards the origin, which works because every outline point can be seen from
// there, so the copies never cross. The middle is 1/6 of full size, and ring 1 then runs from 1/6
// to 2/6, ring 5 from 5/6 to the full field.
MeshPtr RingedField(const std::vector<Vec2>& field) {
  constexpr int kRings = 6;
  MeshBuilder b;
  std::vector<Vec2> bullseye = field;
  for (Vec2& point : bullseye) point /= kRings;
  b.Polygon(bullseye);
  for (int ring = 1; ring < kRings; ++ring) {
    b.Paint(Gray(ring % 2 ? 1.1f : 1))
        .Loft({Loop(field, 0, (ring + 1.f) / kRings), Loop(field, 0, 1.f * ring / kRings)});
  }
  return b.Build();
}

// A flat band 0.19 wide and a skirt that drops 0.12 from the outline. Each loft in these meshes
// names its outer or lower loop first.
MeshPtr Rim(const GroundOutline& outline) {
  const std::vector<Vec2>& points = outline.Points();
  MeshBuilder b;
  b.Glow(0.7f).Loft({Loop(points, 0), Loop(outline.Inset(kRimWidth).Points(), 0)});
  return b.Glow(0.3f).Loft({Loop(points, -kRimDepth), Loop(points, 0)}).Build();
}

// Takes over where the rim stops: the flat band runs from 0.19 to 0.35 inside the outline, where
// the field begins, and the side from 0.12 down to 0.75.
MeshPtr Edge(const GroundOutline& outline) {
  const std::vector<Vec2>& points = outline.Points();
  MeshBuilder b;
  b.Loft({Loop(outline.Inset(kRimWidth).Points(), 0), Loop(outline.Inset(kBorderWidth).Points(), 0)});
  return b.Paint(Gray(0.86f), kWhite).Glow(0.55f).Loft({Loop(points, -kEdgeDepth), Loop(points, -kRimDepth)}).Build();
}

// Craggy strata that taper to a point.
MeshPtr Underside(const GroundOutline& outline) {
  struct Stratum {
    float depth, width, shade;
  };
  constexpr Stratum kStrata[] = {{0.24f, 0.8f, 0.86f}, {0.5f, 0.62f, 1}, {0.76f, 0.36f, 0.84f}, {1.1f, 0, 0.72f}};
  constexpr int kFacets = 20;

  // The seed depends on the shape alone, as scaling an outline leaves its number of points
  // unchanged.
  RandomStream random(outline.Points().size());
  const auto loopAt = [&](float depth, float width, float roughness) {
    std::vector<Vec3> loop;
    for (int facet = 0; facet < kFacets; ++facet) {
      const float y = -(depth + random.Range(-roughness, roughness) * width) * outline.Radius();
      const float reach = width * (1 + random.Range(-roughness, roughness));
      // The last stratum has width 0, which cancels the roughness in both height and reach, so all
      // its points meet in one tip. At radius 4.5 that lies 4.95 + 0.7125, or about 5.66, below
      // the top.
      loop.push_back(outline.PointAt(outline.Perimeter() * facet / kFacets) * reach + kUp * (y - kEdgeDepth * 0.95f));
    }
    return loop;
  };

  MeshBuilder b;
  std::vector<Vec3> above = loopAt(0, 0.9f, 0);
  for (const Stratum& stratum : kStrata) {
    std::vector<Vec3> below = loopAt(stratum.depth, stratum.width, 0.08f);
    b.Flat().Glow(0.4f).Paint(Gray(stratum.shade)).Loft({below, above});
    above = std::move(below);
  }
  return b.Build();
}

GroundMeshes MakeMeshes(const GroundOutline& outline) {
  const std::vector<Vec2> field = outline.Inset(kBorderWidth).Points();
  // The walkable triangles span the full outline, not the inset field, so the border and the rim
  // carry a fighter too.
  return {.field = MeshBuilder().Polygon(field).Build(),
          .ringedField = RingedField(field),
          .rim = Rim(outline),
          .edge = Edge(outline),
          .underside = Underside(outline),
          .walkable = MeshBuilder().Polygon(outline.Points()).Build()->Corners()};
}

}  // namespace

GroundMeshes GroundMeshes::Of(eGroundShape shape, eGroundSize size) {
  struct Shared {
    std::weak_ptr<const Mesh> field, ringedField, rim, edge, underside;
    std::vector<Vec3> walkable;
  };
  Shared& shared = PerRun<std::map<std::pair<eGroundShape, eGroundSize>, Shared>>()[{shape, size}];
  GroundMeshes meshes{shared.field.lock(), shared.ringedField.lock(), shared.rim.lock(),
                      shared.edge.lock(),  shared.underside.lock(),   shared.walkable};
  if (meshes.field && meshes.ringedField && meshes.rim && meshes.edge && meshes.underside) return meshes;
  meshes = MakeMeshes(GroundOutline(shape, size));
  shared = {meshes.field, meshes.ringedField, meshes.rim, meshes.edge, meshes.underside, meshes.walkable};
  return meshes;
}

}  // namespace App::Content
