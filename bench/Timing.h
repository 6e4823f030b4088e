#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <span>
#include <string>

namespace glimmer {

class Stopwatch {
 public:
  /// The milliseconds since it was made. Waits for all drawing to finish first.
  double stop() const;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// In milliseconds, with its drawing finished.
double timeOf(const std::function<void()>& work);

/// The least of the values that this share of them does not exceed.
double percentile(std::span<const double> values, double share);
inline double median(std::span<const double> values) { return percentile(values, 0.5); }

/// Takes a sample in each of the run's iterations. A sample is in milliseconds, and leaves out its own preparation.
double medianOf(benchmark::State& run, const std::function<double()>& takeSample);

/// Enters a benchmark that takes this many samples.
void addBenchmark(const std::string& name, int samples, const std::function<void(benchmark::State&)>& measure);

}  // namespace glimmer
