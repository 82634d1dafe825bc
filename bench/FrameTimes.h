#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Marivel::Bench {

// The frame-time counters every frame benchmark reports: the median and the 99th percentile in
// milliseconds over every frame of every iteration, the worst, and the frames per iteration.
// Sorts `seconds` in place; does nothing when no frame was timed.
inline void ReportFrameTimes(benchmark::State& state, std::vector<double>& seconds) {
  if (seconds.empty()) {
    return;
  }
  std::sort(seconds.begin(), seconds.end());
  auto at = [&seconds](double q) {
    return seconds[std::min(seconds.size() - 1, static_cast<std::size_t>(q * static_cast<double>(seconds.size())))] *
           1e3;
  };
  state.counters["median_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = seconds.back() * 1e3;
  state.counters["frames"] = static_cast<double>(seconds.size()) / static_cast<double>(state.iterations());
}

// The median of one iteration's frames, as the iteration's manual time.
inline void SetMedianIterationTime(benchmark::State& state, std::vector<double> seconds) {
  if (seconds.empty()) {
    return;
  }
  std::nth_element(seconds.begin(), seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() / 2), seconds.end());
  state.SetIterationTime(seconds[seconds.size() / 2]);
}

} // namespace Marivel::Bench
