#pragma once

#include <deque>
#include <vector>

#include "engine/math/Math.h"

// The bot's only way of acting on the game. It does one thing in each frame.
class Finger {
 public:
  // Comes down on the first point, passes through the others and lifts, over the frames to come. One point is a tap.
  void Trace(const std::vector<Engine::Vec2>& points) { _gesture.assign(points.begin(), points.end()); }
  // Plays this frame's part of a traced gesture. False when there is none left.
  bool Continue();
  void HoldAt(Engine::Vec2 point);
  // Also ends a touch that somebody else has left on the screen. False when there was no touch.
  bool Lift();
  bool IsHolding() const;

 private:
  std::deque<Engine::Vec2> _gesture;
  bool _isDown = false;
  bool _isTracing = false;
};
