#pragma once

#include <vector>

#include "data/ground/GroundTypes.h"
#include "foundation/Prelude.h"

namespace App::Content {

// The radius of a round ground of this size. The other shapes have about its area, and all hold 0.65 of it.
float GroundRadius(eGroundSize size);

// The rim of a ground, from which its look, its collider and its markers are all made.
class GroundOutline {
 public:
  GroundOutline(eGroundShape shape, eGroundSize size);

  // Anticlockwise (x, z) points. Every one of them can be seen from the origin.
  const std::vector<Vec2>& Points() const { return _points; }
  float Radius() const { return _radius; }
  GroundOutline Inset(float distance) const;

  // Places on the rim are named by the way walked along it from its first point, which wraps round.
  float Perimeter() const;
  Vec3 PointAt(float way) const;
  // Square to the stretch of this length around that place.
  Vec3 OutwardAt(float way, float stretch) const;
  // Where a walk from the origin in this direction leaves the ground.
  float WayTowards(Vec2 direction) const;

 private:
  float _radius;
  std::vector<Vec2> _points;
};

}  // namespace App::Content
