/*
 * Runs the registered benchmarks with a console reporter that remembers the times of those whose
 * names end in "Frame" and, once all are done, prints them in name order against EmptyFrame.
 * Unrecognized arguments end the program with 1 before anything runs.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <map>
#include <ostream>
#include <string>

namespace {

// Ends the usual table with every frame's cost as a multiple of the floor, which compares across machines.
class FloorReporter : public benchmark::ConsoleReporter {
 public:
  FloorReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string& name = run.run_name.function_name;
      // Repetitions overwrite each other in the map, and the mean, reported after them, is what
      // stays.
      const bool isFigure = run.run_type == Run::RT_Iteration || run.aggregate_name == "mean";
      if (!isFigure || run.iterations == 0 || !name.ends_with("Frame")) continue;
      // The multiplier is units per second: 8000 us / 1000000 * 1000 = 8 ms.
      _milliseconds[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1000;
    }
  }

  void Finalize() override {
    const auto floor = _milliseconds.find("EmptyFrame");
    // Without EmptyFrame, as when a filter leaves it out, there is nothing to divide by.
    if (floor == _milliseconds.end()) return;
    GetOutputStream() << '\n';
    for (const auto& [name, milliseconds] : _milliseconds) {
      GetOutputStream() << fmt::format("{:<16}{:7.2f} ms {:6.1f} x {}\n", name, milliseconds,
                                       milliseconds / floor->second, floor->first);
    }
  }

 private:
  std::map<std::string, double> _milliseconds;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FloorReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
