#pragma once

namespace glimmer {

/// These come first, since a process's peak memory never falls.
void addMemoryBenchmarks();
void addLaunchBenchmark();
void addFrameBenchmarks();
void addBuildBenchmarks();
void addActionBenchmarks();

/// The launch benchmark starts this program again with this option, to do nothing but `showFirstFrame`.
inline constexpr const char* kFirstFrameOption = "--first-frame";
void showFirstFrame();

}  // namespace glimmer
