/*
 * Runs a few unmeasured frames, then one frame per benchmark iteration, and keeps each duration
 * from a clock of its own, since a percentile needs the single samples. Preparation stays outside
 * both clocks.
 */
#include "Frames.h"

#include <algorithm>
#include <chrono>
#include <vector>

void MeasureFrames(benchmark::State& state, const std::function<Engine::FrameStats()>& frame,
                   const std::function<void()>& prepare) {
  using Clock = std::chrono::steady_clock;
  constexpr int kWarmUpFrames = 5;
  for (int i = 0; i < kWarmUpFrames; ++i) {
    prepare();
    frame();
  }

  std::vector<double> milliseconds;
  double drawCalls = 0, triangles = 0;
  for (auto _ : state) {
    state.PauseTiming();
    prepare();
    state.ResumeTiming();
    const Clock::time_point start = Clock::now();
    const Engine::FrameStats stats = frame();
    milliseconds.push_back(std::chrono::duration<double, std::milli>{Clock::now() - start}.count());
    drawCalls += stats.drawCalls;
    triangles += stats.triangles;
  }

  std::ranges::sort(milliseconds);
  // Of 900 sorted samples this takes index 891; with 100 or fewer it is the slowest one.
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  // Frames that draw nothing leave these counters out.
  if (drawCalls == 0) return;
  state.counters["draw_calls"] = {drawCalls, benchmark::Counter::kAvgIterations};
  state.counters["triangles"] = {triangles, benchmark::Counter::kAvgIterations};
}
