#pragma once

#include <benchmark/benchmark.h>

#include <array>

namespace glimmer {

enum class Unit { Milliseconds, Megabytes };

/// Something that is measured, and the most that it may come to. A benchmark reports it as a counter of this name.
struct Figure {
  void record(benchmark::State& run, double measured) const { run.counters[name] = measured; }

  const char* name;
  double limit;
  Unit unit = Unit::Milliseconds;
  /// The limit is a multiple of the bare layer, which the same benchmark reports.
  bool inBareLayers = false;
};

/// The counter for the time that one blended picture over the whole window takes, with nothing else drawn.
inline constexpr const char* kBareLayer = "bare layer";

inline constexpr Figure kPeakMemory{"peak of the play-through", 250, Unit::Megabytes};
inline constexpr Figure kLaterPeakMemory{"peak, 200 scene changes later", 250, Unit::Megabytes};
inline constexpr Figure kMemoryGrowth{"growth of the memory in use", 5, Unit::Megabytes};
inline constexpr Figure kLaunch{"to the first frame", 500};
inline constexpr Figure kIdleFrame{.name = "median, idle", .limit = 4, .inBareLayers = true};
inline constexpr Figure kBusyFrame{.name = "median, busiest second", .limit = 4, .inBareLayers = true};
inline constexpr Figure kSlowFrame{"99th percentile", 16.7};
inline constexpr Figure kBuild{"to its first frame", 100};
inline constexpr Figure kStudioToDressUp{"export and build", 200};
inline constexpr Figure kPaintMove{"paint move of 100 points", 1};
inline constexpr Figure kPaintSourceChange{"paint-source change", 15};
inline constexpr Figure kExport{"six pictures", 100};
inline constexpr Figure kRubbingMove{"move of 100 points", 4};
inline constexpr Figure kSave{"save and build the hub", 100};

inline constexpr std::array kFigures{
    kPeakMemory,      kLaterPeakMemory, kMemoryGrowth,      kLaunch, kIdleFrame,   kBusyFrame, kSlowFrame, kBuild,
    kStudioToDressUp, kPaintMove,       kPaintSourceChange, kExport, kRubbingMove, kSave};

}  // namespace glimmer
