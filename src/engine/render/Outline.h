// Closed flat outlines and open paths, the raw material of MeshBuilder's shapes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace Engine::Outline {

std::vector<Vec2> Circle(float radius, int points);
// Its first tip points along +y.
std::vector<Vec2> Star(int tips, float outerRadius, float innerRadius);
// Moves every edge inwards, or outwards for a negative distance. The points keep their count and order.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance);
// An (x, z) outline as a loop at height y, scaled about the origin.
std::vector<Vec3> Loop(const std::vector<Vec2>& outline, float y, float scale = 1);
// A quadratic Bezier curve, ends included.
std::vector<Vec3> Arc(Vec3 from, Vec3 control, Vec3 to, int points = 6);

// Positive when the outline runs anticlockwise.
float SignedArea(const std::vector<Vec2>& outline);
// Three indices for each triangle, all anticlockwise.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& outline);

}  // namespace Engine::Outline
