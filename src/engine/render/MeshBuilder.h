#pragma once

#include <functional>
#include <vector>

#include "engine/render/Mesh.h"

namespace Engine {

struct Shape;

// Composes a whole prop or costume into one mesh. Paint, style and placement stay as set until they are set again:
//
//   MeshBuilder b;
//   b.Paint(kFelt).Cylinder({0, 0, 0}, {0, 0.3f, 0}, 0.15f).Torus({0, 0, 0}, 0.2f, 0.03f);
//   b.Mirrored([&] { b.Paint(kIvory).At({0.15f, 0.2f, 0}, {0, 0, -30}).Cone({0, 0, 0}, {0, 0.2f, 0}, 0.04f); });
//   node.Add<MeshRenderer>().Set(b.Build());
//
// Triangles are what a frame costs. Each shape gives its count for n segments.
class MeshBuilder {
 public:
  // --- Paint and style ---

  MeshBuilder& Paint(Color color) { return Paint(color, color); }
  // Blends from each shape's lowest vertex to its highest, along the y axis of the finished mesh.
  MeshBuilder& Paint(Color bottom, Color top);
  // From 0 (lit) to 1 (shows its own colour whatever the light): eyes, lamps, windows.
  MeshBuilder& Glow(float amount);
  // How many sides a round shape has; 12 at first.
  MeshBuilder& Segments(int count);
  // Round shapes are smooth at first. Flat ones show their facets.
  MeshBuilder& Smooth();
  MeshBuilder& Flat();

  // --- Placement ---

  // Places the following shapes, relative to the enclosing group. It replaces the last placement; At() clears it.
  MeshBuilder& At(Vec3 position = kZero, Vec3 euler = kZero, Vec3 scale = kOne);
  // Runs `parts` with the current placement as their origin, then restores placement, paint and style.
  MeshBuilder& Group(const std::function<void()>& parts);
  // A group, and its mirror image across x = 0.
  MeshBuilder& Mirrored(const std::function<void()>& parts);
  // `count` groups, turned evenly about the y axis. `parts` is told which one it is making.
  MeshBuilder& Radial(int count, const std::function<void(int index)>& parts);

  // --- Solids ---

  // 12 triangles.
  MeshBuilder& Box(Vec3 center, Vec3 size);
  // 44 triangles with one step to an edge; 116 with two.
  MeshBuilder& RoundedBox(Vec3 center, Vec3 size, float radius, int steps = 1);
  // About n x n triangles.
  MeshBuilder& Sphere(Vec3 center, float radius) { return Ellipsoid(center, Vec3{radius}); }
  MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii);
  // The upper half of an ellipsoid, closed underneath.
  MeshBuilder& Dome(Vec3 center, float radius) { return Dome(center, Vec3{radius}); }
  MeshBuilder& Dome(Vec3 center, Vec3 radii);
  // The points are the centres of its round ends. About n x (n + 2) triangles.
  MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius) { return Capsule(from, to, radius, radius); }
  MeshBuilder& Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius);
  // 4n triangles.
  MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius) { return Cylinder(from, to, radius, radius); }
  MeshBuilder& Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius);
  // 2n triangles.
  MeshBuilder& Cone(Vec3 base, Vec3 tip, float radius) { return Cylinder(base, tip, radius, 0); }
  // Lies flat. 2n x `tubeSegments` triangles.
  MeshBuilder& Torus(Vec3 center, float radius, float tubeRadius, int tubeSegments = 6);
  // Turns (radius, y) points about the y axis, from the bottom up the outside. A radius of 0 closes an end, and a
  // bend of more than 50 degrees stays sharp. 2n triangles for each stretch.
  MeshBuilder& Lathe(const std::vector<Vec2>& profile, Vec3 center = kZero);
  // Follows a path, closed at both ends, with a radius that runs evenly from one to the other: horns, tails, ropes.
  MeshBuilder& Tube(const std::vector<Vec3>& path, float radius) { return Tube(path, radius, radius); }
  MeshBuilder& Tube(const std::vector<Vec3>& path, float startRadius, float endRadius);

  // --- From outlines: closed, in either direction, concave or not, never crossing themselves ---

  // An (x, z) outline pulled upwards.
  MeshBuilder& Extrude(const std::vector<Vec2>& outline, float bottomY, float topY);
  // An (x, y) outline that stands upright, centred on z = 0: blades, stars, wings.
  MeshBuilder& Plate(const std::vector<Vec2>& outline, float thickness);
  // An (x, z) outline filled, facing up.
  MeshBuilder& Polygon(const std::vector<Vec2>& outline, float y = 0);
  // An open skin over closed loops with equally many points, listed from the bottom up the outside. Loops at one
  // height make a band that faces up when they go inwards.
  MeshBuilder& Loft(const std::vector<std::vector<Vec3>>& loops);

  // --- Single faces ---

  // Both face up.
  MeshBuilder& Disc(Vec3 center, float radius) { return Ring(center, 0, radius); }
  MeshBuilder& Ring(Vec3 center, float innerRadius, float outerRadius);
  // Seen from the side on which the corners run clockwise.
  MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
  MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);

  // A finished mesh at the current placement, in its own colours.
  MeshBuilder& Append(const Mesh& mesh);

  int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
  MeshPtr Build() const;

 private:
  struct State {
    Mat4 origin{1};
    Mat4 placement{1};
    Color bottom;
    Color top;
    float glow = 0;
    int segments = 12;
    bool smooth = true;
  };

  void GroupAt(const Mat4& transform, const std::function<void()>& parts);
  MeshBuilder& Add(Shape shape, const Mat4& transform = Mat4{1});
  void Place(const Shape& shape, const Mat4& transform);

  State _state;
  std::vector<Mesh::Vertex> _vertices;
  std::vector<uint32_t> _indices;
};

}  // namespace Engine
