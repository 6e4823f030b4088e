#include <fmt/core.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "Benchmarks.h"
#include "Figures.h"
#include "Rig.h"
#include "Timing.h"

namespace glimmer {

namespace {

constexpr int kLaunches = 7;

/// A new process, so that loading the libraries, opening the window and decoding the music all count.
double timeOfLaunch() {
  const std::string command =
      fmt::format("exec '{}' {}", std::filesystem::read_symlink("/proc/self/exe").string(), kFirstFrameOption);
  const Stopwatch stopwatch;
  const Handle<std::FILE, pclose> output(popen(command.c_str(), "r"));
  if (!output || std::fgetc(output.get()) == EOF) throw std::runtime_error("the game did not launch");
  return stopwatch.stop();
}

}  // namespace

void showFirstFrame() {
  Rig rig;
  rig.draw();
  fmt::print("shown\n");
  std::fflush(stdout);
}

void addLaunchBenchmark() {
  addBenchmark("Launch", kLaunches, [](benchmark::State& run) { kLaunch.record(run, medianOf(run, timeOfLaunch)); });
}

}  // namespace glimmer
