/*
 * Makes, measures and fills flat outlines, held as plain lists whose last point joins the first.
 * Either direction is accepted: SignedArea tells Inset which side is inside and lets Triangulate
 * start anticlockwise, as IsEar requires. Nothing is kept between calls.
 */
#include "engine/render/Outline.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine::Outline {
namespace {

// Positive when the way from a through b to c bends anticlockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

Vec2 LeftOf(Vec2 direction) { return Normalized(Vec2{-direction.y, direction.x}); }

// Whether the corner at b can be cut off without taking in any other point that is left.
bool IsEar(const std::vector<Vec2>& outline, const std::vector<uint32_t>& left, Vec2 a, Vec2 b, Vec2 c) {
  // Points on the triangle's border count as inside. Comparing positions, not indices, keeps a
  // second point at the same place as a corner from blocking the cut.
  return Turn(a, b, c) > 0 && std::ranges::none_of(left, [&](uint32_t index) {
           const Vec2 p = outline[index];
           return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
         });
}

}  // namespace

std::vector<Vec2> Circle(float radius, int points) {
  std::vector<Vec2> outline;
  for (int i = 0; i < points; ++i) {
    const float angle = 2 * kPi * i / points;
    outline.push_back(radius * Vec2{std::cos(angle), std::sin(angle)});
  }
  return outline;
}

std::vector<Vec2> Star(int tips, float outerRadius, float innerRadius) {
  std::vector<Vec2> outline = Circle(1, 2 * tips);
  // Turning the circle a quarter brings its first point from +x to +y. Even points become tips,
  // odd ones the notches between.
  for (size_t i = 0; i < outline.size(); ++i) outline[i] = LeftOf(outline[i]) * (i % 2 ? innerRadius : outerRadius);
  return outline;
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
  constexpr float kSharpestMitre = 0.3f;  // keeps a spike's point from shooting away
  const float inwards = SignedArea(outline) > 0 ? distance : -distance;
  const size_t count = outline.size();
  std::vector<Vec2> inset;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 before = LeftOf(outline[i] - outline[(i + count - 1) % count]);
    const Vec2 after = LeftOf(outline[(i + 1) % count] - outline[i]);
    const Vec2 mitre = Normalized(before + after);
    // Dividing by the cosine of half the bend moves both edges by the full distance: at a square
    // corner, 1 / 0.707 takes the point 1.41 times as far. The limit stops this at 3.33 times.
    inset.push_back(outline[i] + mitre * inwards / std::max(glm::dot(mitre, after), kSharpestMitre));
  }
  return inset;
}

std::vector<Vec3> Loop(const std::vector<Vec2>& outline, float y, float scale) {
  std::vector<Vec3> loop;
  for (Vec2 point : outline) loop.emplace_back(point.x * scale, y, point.y * scale);
  return loop;
}

std::vector<Vec3> Arc(Vec3 from, Vec3 control, Vec3 to, int points) {
  std::vector<Vec3> path;
  for (int i = 0; i < points; ++i) {
    // The max avoids 0 / 0 for a single point, which is then `from`.
    const float t = static_cast<float>(i) / std::max(points - 1, 1);
    path.push_back(Lerp(Lerp(from, control, t), Lerp(control, to, t), t));
  }
  return path;
}

float SignedArea(const std::vector<Vec2>& outline) {
  float twice = 0;
  // Triangles fanned from the first point; in a concave outline the surplus ones count negative
  // and cancel out.
  for (size_t i = 2; i < outline.size(); ++i) twice += Turn(outline[0], outline[i - 1], outline[i]);
  return twice / 2;
}

// Cuts off ears until fewer than three points remain. A square gives 3 0 1, then 1 2 3.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  if (SignedArea(outline) < 0) std::ranges::reverse(left);

  std::vector<uint32_t> triangles;
  // Skipping a corner after each cut works round the outline, which gives fatter triangles than a fan.
  for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++at) {
    at %= left.size();
    const uint32_t a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
    const bool isEar = IsEar(outline, left, outline[a], outline[b], outline[c]);
    // A point that coincides with the one before it never makes an ear, so it is dropped without a
    // triangle.
    if (!isEar && outline[a] != outline[b]) {
      // A whole round without a cut ends the loop, and the triangles found so far are returned.
      ++misses;
      continue;
    }
    if (isEar) triangles.insert(triangles.end(), {a, b, c});
    left.erase(left.begin() + at);
    misses = 0;
  }
  return triangles;
}

}  // namespace Engine::Outline
