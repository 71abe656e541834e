// The ready-made tweens. Those of UI elements are in engine/ui/UiTweens.h.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace Engine::Tweens {

Tween Float(float from, float to, float seconds, Callback<void(float)> onValue);

// Any property of any object: `get(target)` gives the start value, `set(target, value)` writes it.
template <class Target, class Value, class Get, class Set>
Tween Property(Target& target, Value to, float seconds, Get get, Set set) {
  return Tween(&target, seconds, [&target, to, get, set]() -> Tween::Apply {
    const Value from = std::invoke(get, target);
    return [&target, from, to, set](float share) {
      std::invoke(set, target, share == 1 ? to : LerpUnclamped(from, to, share));
    };
  });
}

enum class Axis { X, Y, Z };

Tween Move(Node& node, Vec3 to, float seconds);
Tween LocalMove(Node& node, Vec3 to, float seconds);
// These leave the other axes alone, so that several can play on one node.
Tween Move(Node& node, Axis axis, float to, float seconds);
Tween LocalMove(Node& node, Axis axis, float to, float seconds);
// By an offset, adding to whatever else moves the node meanwhile.
Tween MoveBy(Node& node, Vec3 offset, float seconds);
Tween LocalMoveBy(Node& node, Vec3 offset, float seconds);

// Along arcs that rise `height` above the straight line. The ease (linear unless set) runs over the whole flight.
Tween Jump(Node& node, Vec3 to, float height, int jumps, float seconds);
Tween LocalJump(Node& node, Vec3 to, float height, int jumps, float seconds);

Tween Scale(Node& node, Vec3 to, float seconds);
inline Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec3{to}, seconds); }
Tween Scale(Node& node, Axis axis, float to, float seconds);

// The short way round.
Tween Rotate(Node& node, Quat to, float seconds);
Tween LocalRotate(Node& node, Quat to, float seconds);
// Adds Euler angles, which may go past 360: about the world's axes, or about the node's own.
Tween RotateBy(Node& node, Vec3 degrees, float seconds);
Tween LocalRotateBy(Node& node, Vec3 degrees, float seconds);

struct ShakeStyle {
  float strength = 1;
  int vibrato = 10;       // swings a second
  float randomness = 90;  // how many degrees a swing may stray from straight back
  bool ignoreZ = false;
};
// Both fade out and end exactly where they began.
Tween Shake(float seconds, const ShakeStyle& style, Callback<void(Vec3)> onOffset);
Tween ShakePosition(Node& node, float seconds, const ShakeStyle& style);

}  // namespace Engine::Tweens
