#include <malloc.h>

#include <array>
#include <fstream>
#include <stdexcept>

#include "Benchmarks.h"
#include "Figures.h"
#include "Rig.h"
#include "Timing.h"

namespace glimmer {

namespace {

using enum Destination;

constexpr int kSceneChanges = 200;
/// Every scene, by ways that a player can take.
constexpr std::array kRound{Title, Hub, NecklaceDesign, Hub, ShoeDesign, Hub, Spa, Studio, DressUp, Photo, Hub};
static_assert(kRound[(kSceneChanges - 1) % kRound.size()] == Hub, "both readings are taken in the hub");
/// Drawing takes the same memory in every frame, and most of the time.
constexpr int kFramesPerDrawing = 4;

/// A field of the kernel's account of this process.
double megabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  double kibibytes = 0;
  for (std::string word; status >> word;) {
    if (word == field && status >> kibibytes) return kibibytes / 1024;
  }
  throw std::runtime_error("the kernel does not report " + field);
}

/// Leaves out the freed pages that the allocator keeps for the next scene. They come and go by ten megabytes, which
/// would hide a leak; the peaks take them in.
double megabytesInUse() {
  malloc_trim(0);
  return megabytes("VmRSS:");
}

void measureMemory(benchmark::State& run) {
  Rig rig;
  rig.game.afterEachFrame = [&rig, frames = 0]() mutable {
    if (frames++ % kFramesPerDrawing == 0) rig.draw();
  };
  while (run.KeepRunning()) {
    rig.playThrough();
    kPeakMemory.record(run, megabytes("VmHWM:"));

    const double before = megabytesInUse();
    for (int change = 0; change < kSceneChanges; ++change) {
      rig.game.open(kRound[change % kRound.size()]);
    }
    kLaterPeakMemory.record(run, megabytes("VmHWM:"));
    kMemoryGrowth.record(run, megabytesInUse() - before);
  }
}

}  // namespace

void addMemoryBenchmarks() { addBenchmark("Memory", 1, measureMemory); }

}  // namespace glimmer
