#pragma once

namespace Engine {

// What Time reports. Only the frame loop writes it.
struct Clock {
  double frameTime = 0;
  long long stepCount = 0;
  float delta = 0;
  float unscaledDelta = 0;
  int frameCount = 0;
  bool inFixedStep = false;

  // When the fixed step of that number is due.
  static double TimeOfStep(long long step) { return static_cast<double>(step) / 60; }
};

}  // namespace Engine
