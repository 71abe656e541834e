#pragma once

#include <chrono>

namespace Engine {

// Holds real time to the game's frame rate. Time lost in a stall is never made up with a burst of frames.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  struct Frame {
    Clock::time_point due;
    double seconds = 0;  // since the frame before; exactly one period while the machine keeps up
  };

  explicit FramePacer(Clock::time_point start) : _lastDue(start) {}

  Frame Next(Clock::time_point now);

 private:
  Clock::time_point _lastDue;
};

}  // namespace Engine
