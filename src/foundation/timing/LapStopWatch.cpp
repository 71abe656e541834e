/*
 * Adds up time over repeated starts and stops: finished stretches are summed in one duration, and
 * the running one is measured from its start point.
 */
#include "foundation/timing/LapStopWatch.h"

#include <fmt/format.h>

namespace App {

void LapStopWatch::Start() {
  if (!_runningSince) _runningSince = Clock::now();
}

void LapStopWatch::Stop() {
  // Must come before the reset, because Elapsed needs the start point to count the stretch that
  // ends here.
  _elapsedBefore = Elapsed();
  _runningSince.reset();
}

int64_t LapStopWatch::Lap() {
  const int64_t lap = CurrentElapsed();
  _laps.push_back(lap);
  // Laps taken at totals of 1000 and 2500 ms are 1000 and 1500 long, so laps always sum to the
  // last total.
  _lapStartMs += lap;
  return lap;
}

int64_t LapStopWatch::TotalMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Elapsed()).count();
}

std::string LapStopWatch::ResultLapStrByFormat(std::string_view format) const {
  return fmt::format(fmt::runtime(std::string(format) + "  合計ms :{1}"), CurrentLapMs(), TotalMs());
}

LapStopWatch::Clock::duration LapStopWatch::Elapsed() const {
  return _runningSince ? _elapsedBefore + (Clock::now() - *_runningSince) : _elapsedBefore;
}

}  // namespace App
