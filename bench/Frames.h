// What the benchmarks of whole frames share. Name one "...Frame" and it is also reported as a multiple of EmptyFrame.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "engine/render/FrameStats.h"

// Times `frame`, which runs and draws one, after a few that warm the driver up. Adds the counters `p99_ms`,
// `draw_calls` and `triangles`. `prepare` is called before each frame, off the clock.
void MeasureFrames(
    benchmark::State& state, const std::function<Engine::FrameStats()>& frame,
    const std::function<void()>& prepare = [] {});

#define REAL_TIME_BENCHMARK(name) BENCHMARK(name)->UseRealTime()->Unit(benchmark::kMillisecond)
