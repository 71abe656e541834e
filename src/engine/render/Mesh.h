#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Engine {

// Coloured triangles that never change; MeshBuilder makes them. Share one wherever the shape repeats: renderers with
// the same mesh and material are drawn together.
class Mesh : public Trackable {
 public:
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;
    float glow = 0;    // 1 ignores the light
    float curved = 1;  // 0 on a flat face, which a rim light or highlight would wash out as a whole
  };

  // A triangle a, b, c faces along Cross(b - a, c - a).
  Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices);

  const std::vector<Vertex>& Vertices() const { return _vertices; }
  const std::vector<uint32_t>& Indices() const { return _indices; }
  int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
  // Three for each triangle, as a MeshCollider takes them.
  std::vector<Vec3> Corners() const;

  Vec3 BoundsMin() const { return _min; }
  Vec3 BoundsMax() const { return _max; }

 private:
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  Vec3 _min{0};
  Vec3 _max{0};
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace Engine
