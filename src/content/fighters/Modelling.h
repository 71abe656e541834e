// Shapes that the fighters need beyond MeshBuilder's own. They take the builder's paint and placement like any other.
#pragma once

#include <vector>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Outline.h"
#include "foundation/Prelude.h"

namespace App::Content::Modelling {

using Outline::Arc;
using Outline::Star;
using Points = std::vector<Vec2>;

Points Oval(float halfWidth, float halfHeight, int points = 10);
// A quadratic curve, ends included.
Points Bow(Vec2 from, Vec2 control, Vec2 to, int points = 5);

// An upright (x, y) outline that rises to a point in front of and behind the origin. Two triangles for each corner.
void Gem(MeshBuilder& b, const Points& outline, float thickness);

// --- On "the ball": a sphere about the origin, as large as a head. Scale the placement to work on other ovals. ---

inline constexpr float kBall = 0.2f;

// The part of a sphere between two latitudes.
void Zone(MeshBuilder& b, float fromDegrees, float toDegrees, float radius = kBall);
// A zone that stands proud of the ball, with its edges tucked in: caps, headbands, belts.
void Band(MeshBuilder& b, float fromDegrees, float toDegrees, float radius = kBall * 1.08f);

// Both paint on the ball's front, at (x, y) as seen from there. A higher layer covers a lower one.
// Every corner of a decal's outline must be in sight of the outline's origin.
void Decal(MeshBuilder& b, Vec2 at, const Points& outline, int layer = 0);
// A brush stroke, thinner at its ends.
void Line(MeshBuilder& b, const Points& path, float width, int layer = 0);

}  // namespace App::Content::Modelling
