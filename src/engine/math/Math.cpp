/*
 * Implements the scalar, vector and rotation helpers that need more than one expression or a
 * guard. Normalized returns exactly kZero for a vector too short to have a direction, and the
 * rotation builders compare against that to choose a fallback instead of dividing by zero.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kTinyLength = 1e-5f;

// Crossing with a parallel vector gives zero, so a nearly vertical v is crossed with forward
// instead of up. Expects a unit vector.
Vec3 AnyPerpendicular(Vec3 v) { return Normalized(Cross(std::abs(v.y) < 0.99f ? kUp : kForward, v)); }

}  // namespace

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float MoveTowards(float current, float target, float maxStep) {
  if (std::abs(target - current) <= maxStep) return target;
  return current + (target > current ? maxStep : -maxStep);
}

float Repeat(float value, float length) {
  // For -30 and 360 the floor is -1, which gives 330. The clamp catches rounding that lands just
  // outside the range.
  return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.f, length) : 0;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
  // -20.
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

Vec2 Normalized(Vec2 v) { return Vec2{Normalized(Vec3{v, 0})}; }

Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  return length > kTinyLength ? v / length : kZero;
}

float Angle(Vec3 from, Vec3 to) {
  if (SqrLength(from) * SqrLength(to) == 0) return 0;
  // The lengths cancel out, so the inputs need not be normalized, and atan2 stays accurate near 0
  // and 180, where acos does not.
  return std::atan2(Length(Cross(from, to)), Dot(from, to)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = degrees * kDegToRad;
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const Vec3 right = rotation * kRight, up = rotation * kUp, forward = rotation * kForward;
  // The horizontal part of forward. It nears zero when looking straight up or down, where forward
  // no longer tells the yaw.
  const float level = std::hypot(forward.x, forward.z);
  Vec3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
  // Looking straight up or down, yaw and roll are the same turn.
  if (level < 1e-4f) radians = {radians.x, std::atan2(-right.z, right.x), 0};

  // A tiny negative angle from rounding becomes 0 instead of almost 360.
  const auto wrap = [](float angle) { return angle < -1e-4f ? angle + 360 : std::max(angle, 0.f); };
  const Vec3 degrees = radians * kRadToDeg;
  return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == kZero ? Quat{} : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == kZero) return {};
  const Vec3 right = Normalized(Cross(up, forward));
  // With forward parallel to up there is no sideways direction to derive, so the direct turn from
  // +z is used.
  if (right == kZero) return FromToRotation(kForward, forward);
  return glm::quat_cast(glm::mat3{right, Cross(forward, right), forward});
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const Vec3 axis = Normalized(Cross(from, to));
  // The cross product vanishes for parallel vectors. For the same direction the angle is 0 and the
  // axis is irrelevant; for opposite ones any perpendicular axis serves for the half turn.
  return AngleAxis(Angle(from, to), axis == kZero ? AnyPerpendicular(from) : axis);
}

Quat Lerp(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same rotation; flipping one makes the blend take the
  // shorter arc.
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(LerpUnclamped(from, to, Clamp01(t)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // The absolute value treats both signs of a quaternion alike, which keeps the result in 0..180.
  return 2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}

}  // namespace Engine
