/*
 * Answers from the run's Clock, putting the fixed step's time and length in place of the frame's
 * while a step runs.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"

namespace Engine::Time {

float Now() {
  const Clock& clock = PerRun<Clock>();
  // Inside step 90 this is 1.5, whatever the frame's time.
  return static_cast<float>(clock.inFixedStep ? Clock::TimeOfStep(clock.stepCount) : clock.frameTime);
}

float Delta() {
  const Clock& clock = PerRun<Clock>();
  return clock.inFixedStep ? kFixedStep : clock.delta;
}

float UnscaledDelta() { return PerRun<Clock>().unscaledDelta; }

int FrameCount() { return PerRun<Clock>().frameCount; }

}  // namespace Engine::Time
