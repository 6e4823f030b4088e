/*
 * Times work in milliseconds on the steady clock, and finishes the queued drawing before each
 * reading.
 */
#include "Timing.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace glimmer {

using Milliseconds = std::chrono::duration<double, std::milli>;

double Stopwatch::stop() const {
  glFinish();
  return Milliseconds(std::chrono::steady_clock::now() - start_).count();
}

double timeOf(const std::function<void()>& work) {
  // Earlier drawing must be done before the watch starts, or this work would pay for it.
  glFinish();
  const Stopwatch stopwatch;
  work();
  return stopwatch.stop();
}

double percentile(std::span<const double> values, double share) {
  if (values.empty()) throw std::runtime_error("nothing was measured");
  std::vector<double> sorted(values.begin(), values.end());
  std::ranges::sort(sorted);
  // The rank counts from one: 7 values and a share of 0.5 give ceil(3.5) = 4, so index 3. The
  // share must be above 0 and at most 1.
  return sorted[static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1];
}

double medianOf(benchmark::State& run, const std::function<double()>& takeSample) {
  std::vector<double> samples;
  while (run.KeepRunning()) {
    samples.push_back(takeSample());
    // The library takes manual times in seconds.
    run.SetIterationTime(std::chrono::duration<double>(Milliseconds(samples.back())).count());
  }
  return median(samples);
}

void addBenchmark(const std::string& name, int samples, const std::function<void(benchmark::State&)>& measure) {
  // The library keeps what it registers, out of the analyzer's sight.
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
  benchmark::RegisterBenchmark(name.c_str(), measure)->Iterations(samples)->UseManualTime();
}

}  // namespace glimmer
