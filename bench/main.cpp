/*
 * Runs the benchmarks and prints their table, or shows a single frame when the launch benchmark
 * starts this program anew.
 */
#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>
#include <string_view>

#include "Benchmarks.h"
#include "Table.h"

int main(int argc, char** argv) try {
  using namespace glimmer;
  // The limits are those of a machine with neither a GPU nor a sound card.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  // Comes before the library reads the arguments, since it would report this option as
  // unrecognized.
  if (argc == 2 && std::string_view(argv[1]) == kFirstFrameOption) {
    showFirstFrame();
    return EXIT_SUCCESS;
  }

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  addMemoryBenchmarks();
  addLaunchBenchmark();
  addFrameBenchmarks();
  addBuildBenchmarks();
  addActionBenchmarks();
  Table table;
  // The status tells whether any benchmark ran; missed limits show only in the table.
  return benchmark::RunSpecifiedBenchmarks(&table) > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& fault) {
  fmt::print(stderr, "error: {}\n", fault.what());
  return EXIT_FAILURE;
}
