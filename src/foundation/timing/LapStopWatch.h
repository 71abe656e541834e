#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace App {

// A stopwatch on the wall clock, in milliseconds.
class LapStopWatch {
 public:
  void Start();
  void Stop();
  void Reset() { *this = {}; }

  // Ends a lap and gives its length.
  int64_t Lap();
  // -1 for a lap that does not exist.
  int64_t GetLap(int index) const { return index >= 0 && index < LapDataLength() ? _laps[index] : -1; }
  int64_t CurrentLapMs() const { return GetLap(LapDataLength() - 1); }
  int64_t CurrentSavedLapMs() const { return _laps.empty() ? 0 : _laps.back(); }
  int LapDataLength() const { return static_cast<int>(_laps.size()); }

  // Since the last lap.
  int64_t CurrentElapsed() const { return TotalMs() - _lapStartMs; }
  int64_t TotalMs() const;

  // `format` names the last lap as {0}; the total is appended.
  std::string ResultLapStrByFormat(std::string_view format) const;

 private:
  using Clock = std::chrono::steady_clock;

  Clock::duration Elapsed() const;

  std::optional<Clock::time_point> _runningSince;
  Clock::duration _elapsedBefore{};
  std::vector<int64_t> _laps;
  int64_t _lapStartMs = 0;
};

}  // namespace App
