#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace Engine {

// The unpainted geometry of one of MeshBuilder's shapes, in its own space.
struct Shape {
  // A point of a profile that is turned about the y axis; x is the distance from it.
  struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
    float curved = 1;
  };

  std::vector<Mesh::Vertex> vertices;
  std::vector<uint32_t> indices;

  static Shape Revolved(const std::vector<ProfilePoint>& profile, int segments);

  // Leaves out a triangle that has no area.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  // A convex face with vertices of its own, seen from the side on which the corners run clockwise.
  void AddFace(const std::vector<Vec3>& corners);
  // Takes all vertices as loops of `loopSize`, anticlockwise in (x, z) and from the bottom up, and joins them.
  void JoinLoops(uint32_t loopSize);
  // Works the normals out from the faces, blending those that meet at less than `degrees`.
  void ShadeUpTo(float degrees);
};

}  // namespace Engine
