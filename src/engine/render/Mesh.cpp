/*
 * Keeps a mesh's triangles and measures their bounds once, on construction.
 */
#include "engine/render/Mesh.h"

namespace Engine {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {
  // Without a vertex to start from, the bounds stay at zero.
  if (_vertices.empty()) return;
  _min = _max = _vertices.front().position;
  for (const Vertex& vertex : _vertices) {
    _min = glm::min(_min, vertex.position);
    _max = glm::max(_max, vertex.position);
  }
}

MeshPtr Mesh::WithCoarser(const Mesh& detailed, MeshPtr coarser, float pixels) {
  // Copies only the triangles, so a coarser version that `detailed` already has is not carried
  // over.
  auto mesh = std::make_shared<Mesh>(detailed._vertices, detailed._indices);
  mesh->_coarser = std::move(coarser);
  mesh->_coarserPixels = pixels;
  return mesh;
}

std::vector<Vec3> Mesh::Corners() const {
  std::vector<Vec3> corners;
  corners.reserve(_indices.size());
  for (uint32_t index : _indices) corners.push_back(_vertices[index].position);
  return corners;
}

}  // namespace Engine
