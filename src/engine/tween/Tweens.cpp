/*
 * Builds tweens out of a begin function that reads the start value and returns another that writes
 * the value for a share. Reading waits until the tween first begins, so a tween placed late in a
 * sequence starts from wherever the node is by then. The helpers take getters and setters, and the
 * public functions choose between world, local and scale. Nodes are captured by reference, which
 * relies on the node also being the tween's target: neither function runs once it is destroyed.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PerRun.h"
#include "engine/math/Random.h"

namespace Engine::Tweens {
namespace {

// One of a node's vectors.
struct Vector {
  // Pointers to a getter and its setter, so that one helper serves position, local position and
  // scale.
  Vec3 (Node::*get)() const;
  Node& (Node::*set)(Vec3);

  Vec3 Get(const Node& node) const { return (node.*get)(); }
  void Set(Node& node, Vec3 value) const { (node.*set)(value); }
};
constexpr Vector kPosition{&Node::Position, &Node::SetPosition};
constexpr Vector kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Vector kScale{&Node::LocalScale, &Node::SetLocalScale};

Tween Whole(Node& node, Vector vector, Vec3 to, float seconds) {
  return Property(node, to, seconds, vector.get, vector.set);
}

Tween OneAxis(Node& node, Vector vector, Axis axis, float to, float seconds) {
  const int index = static_cast<int>(axis);
  return Property(
      node, to, seconds, [=](Node& target) { return vector.Get(target)[index]; },
      [=](Node& target, float value) {
        // Read afresh on each call, so changes made to the other two axes meanwhile are kept.
        Vec3 whole = vector.Get(target);
        whole[index] = value;
        vector.Set(target, whole);
      });
}

Tween By(Node& node, Vector vector, Vec3 offset, float seconds) {
  return Tween(&node, seconds, [=, &node]() -> Tween::Apply {
    return [=, &node, applied = 0.f](float share) mutable {
      // Adds only the difference from the last share. With an offset of 10, going from 0.3 to 0.5
      // adds 2, and a rewind to 0 takes back all that was added.
      vector.Set(node, vector.Get(node) + offset * (share - std::exchange(applied, share)));
    };
  });
}

Tween Arcs(Node& node, Vector vector, Vec3 to, float height, int jumps, float seconds) {
  const auto begin = [=, &node]() -> Tween::Apply {
    return [=, &node, from = vector.Get(node)](float share) {
      // Zero or fewer jumps count as one. With two jumps, share 0.25 gives phase 0.5, where 4 *
      // 0.5 * 0.5 = 1 puts the node at full height.
      const float phase = Repeat(share * std::max(jumps, 1), 1);
      vector.Set(node, share == 1 ? to : LerpUnclamped(from, to, share) + kUp * (4 * height * phase * (1 - phase)));
    };
  };
  return Tween(&node, seconds, begin).SetEase(EaseType::Linear);
}

// `pose(start rotation, share)` gives the rotation to write.
template <class Pose>
Tween Turn(Node& node, bool local, float seconds, Pose pose) {
  return Tween(&node, seconds, [=, &node]() -> Tween::Apply {
    // Each pose is worked out from the start rotation and not from the last frame's, so rounding
    // does not build up.
    return [=, &node, from = local ? node.LocalRotation() : node.Rotation()](float share) {
      local ? node.SetLocalRotation(pose(from, share)) : node.SetRotation(pose(from, share));
    };
  });
}

struct ShakeRandom : RandomStream {};

// From rest, through ever smaller swings that each go roughly the other way, back to rest.
class ShakePath {
 public:
  ShakePath(float seconds, const ShakeStyle& style) {
    RandomStream& random = PerRun<ShakeRandom>();
    // At least two, so that there is a point between the two rests. A vibrato of 10 over 0.5 s
    // gives 5 swings: four outer points, six in all.
    const int swings = std::max(static_cast<int>(style.vibrato * seconds), 2);
    float angle = random.Range(0.f, 360.f);
    _points.push_back(kZero);
    for (int i = 0; i < swings - 1; ++i) {
      // Half a turn from the last direction, give or take the randomness.
      angle += 180 + random.Range(-style.randomness, style.randomness);
      const float depthAngle = style.ignoreZ ? 0 : random.Range(-style.randomness, style.randomness);
      // The length shrinks evenly: with 5 swings the outer points lie at 5/5, 4/5, 3/5 and 2/5 of
      // the strength.
      _points.push_back(Euler(0, depthAngle, angle) * kRight * (style.strength * (swings - i) / swings));
    }
    _points.push_back(kZero);
  }

  Vec3 At(float share) const {
    // Shares past the end stay at rest, even with an ease that overshoots.
    if (share >= 1) return kZero;
    const float position = Clamp01(share) * static_cast<float>(_points.size() - 1);
    // Rounding could land on the last point, which has no next one to blend with.
    const size_t index = std::min(static_cast<size_t>(position), _points.size() - 2);
    // Each swing is eased by itself, fast at first and slow at the turn. With 5 swings, share 0.5
    // is position 2.5, which lies 0.75 of the way from point 2 to point 3.
    return Lerp(_points[index], _points[index + 1], Eased(EaseType::OutQuad, position - static_cast<float>(index)));
  }

 private:
  std::vector<Vec3> _points;
};

}  // namespace

// Has no target, so it plays on whatever happens to the objects that `onValue` uses, unless
// SetLink ties it to one. At share 1 it passes `to` itself, free of rounding.
Tween Float(float from, float to, float seconds, Callback<void(float)> onValue) {
  return Tween(nullptr, seconds, [=]() -> Tween::Apply {
    return [=](float share) { onValue(share == 1 ? to : LerpUnclamped(from, to, share)); };
  });
}

Tween Move(Node& node, Vec3 to, float seconds) { return Whole(node, kPosition, to, seconds); }
Tween LocalMove(Node& node, Vec3 to, float seconds) { return Whole(node, kLocalPosition, to, seconds); }
Tween Move(Node& node, Axis axis, float to, float seconds) { return OneAxis(node, kPosition, axis, to, seconds); }
Tween LocalMove(Node& node, Axis axis, float to, float seconds) {
  return OneAxis(node, kLocalPosition, axis, to, seconds);
}
Tween MoveBy(Node& node, Vec3 offset, float seconds) { return By(node, kPosition, offset, seconds); }
Tween LocalMoveBy(Node& node, Vec3 offset, float seconds) { return By(node, kLocalPosition, offset, seconds); }

Tween Jump(Node& node, Vec3 to, float height, int jumps, float seconds) {
  return Arcs(node, kPosition, to, height, jumps, seconds);
}
Tween LocalJump(Node& node, Vec3 to, float height, int jumps, float seconds) {
  return Arcs(node, kLocalPosition, to, height, jumps, seconds);
}

Tween Scale(Node& node, Vec3 to, float seconds) { return Whole(node, kScale, to, seconds); }
Tween Scale(Node& node, Axis axis, float to, float seconds) { return OneAxis(node, kScale, axis, to, seconds); }

Tween Rotate(Node& node, Quat to, float seconds) {
  return Turn(node, false, seconds, [to](Quat from, float share) { return glm::slerp(from, to, share); });
}
Tween LocalRotate(Node& node, Quat to, float seconds) {
  return Turn(node, true, seconds, [to](Quat from, float share) { return glm::slerp(from, to, share); });
}
Tween RotateBy(Node& node, Vec3 degrees, float seconds) {
  // Multiplying on the left turns about the world's axes; LocalRotateBy multiplies on the right.
  // The degrees are scaled before they become a rotation, so 720 at share 0.5 is one full turn and
  // not lost.
  return Turn(node, false, seconds, [degrees](Quat from, float share) { return Euler(degrees * share) * from; });
}
Tween LocalRotateBy(Node& node, Vec3 degrees, float seconds) {
  return Turn(node, true, seconds, [degrees](Quat from, float share) { return from * Euler(degrees * share); });
}

Tween Shake(float seconds, const ShakeStyle& style, Callback<void(Vec3)> onOffset) {
  // The path is drawn here and not when the tween begins, so each loop or restart repeats the same
  // shake. The ease is linear because the path eases its own swings.
  const ShakePath path(seconds, style);
  return Float(0, 1, seconds, [=](float share) { onOffset(path.At(share)); }).SetEase(EaseType::Linear);
}

Tween ShakePosition(Node& node, float seconds, const ShakeStyle& style) {
  const auto begin = [&node, path = ShakePath(seconds, style)]() -> Tween::Apply {
    // Writes the rest position plus an offset, so other changes to the local position during the
    // shake are overwritten.
    return [&node, path, rest = node.LocalPosition()](float share) { node.SetLocalPosition(rest + path.At(share)); };
  };
  return Tween(&node, seconds, begin).SetEase(EaseType::Linear);
}

}  // namespace Engine::Tweens
