#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Engine {

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

// Coloured triangles that never change; MeshBuilder makes them. Share one wherever the shape repeats: renderers with
// the same mesh and material are drawn together.
//
// A mesh may bring a coarser version of itself, which cameras draw in its place wherever it is small on screen. That
// one may bring its own, and so on. Only drawing uses them: colliders and bounds are the mesh's own.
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

  // A copy of `detailed` that is drawn as `coarser` where the sphere round its bounds is at most `pixels` in radius.
  // A coarser one should keep the same bounds, or it would seem to change size as it comes into play.
  static MeshPtr WithCoarser(const Mesh& detailed, MeshPtr coarser, float pixels);
  // Null for one that has none.
  const Mesh* Coarser() const { return _coarser.get(); }
  float CoarserPixels() const { return _coarserPixels; }
  // What to draw where the sphere round the bounds is `pixels` in radius on screen.
  const Mesh& ForRadius(float pixels) const {
    return _coarser && pixels <= _coarserPixels ? _coarser->ForRadius(pixels) : *this;
  }

 private:
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  Vec3 _min{0};
  Vec3 _max{0};
  MeshPtr _coarser;
  float _coarserPixels = 0;
};

}  // namespace Engine
