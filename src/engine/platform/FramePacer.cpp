/*
 * Makes each frame due one period after the last, or at once when that moment has passed, in which
 * case the frame carries the real time gone by.
 */
#include "engine/platform/FramePacer.h"

#include "engine/scene/Runtime.h"

namespace Engine {

FramePacer::Frame FramePacer::Next(Clock::time_point now) {
  using Seconds = std::chrono::duration<double>;
  constexpr Seconds kPeriod{1.0 / Runtime::kFramesPerSecond};

  // Rounded up to a whole clock tick, so a wait is never shorter than the period.
  Frame frame{_lastDue + std::chrono::ceil<Clock::duration>(kPeriod), kPeriod.count()};
  if (now > frame.due) frame = {now, Seconds{now - _lastDue}.count()};
  _lastDue = frame.due;
  return frame;
}

}  // namespace Engine
