/*
 * Runs the tours named on the command line, or all of them, and fails at the first error.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <set>

#include "Album.h"

// The try covers the whole body, so any standard exception ends as a message and a failing exit
// code.
int main(int argc, char** argv) try {
  using namespace glimmer;
  if (argc < 2) throw std::invalid_argument("usage: screenshots FOLDER [TOUR...]");
  Album album(std::filesystem::absolute(argv[1]));
  const std::set<std::string> wanted(argv + 2, argv + argc);
  // Names are checked before any tour runs, so a misspelt one fails at once.
  for (const std::string& name : wanted) {
    if (!Album::tours().contains(name)) throw std::invalid_argument("there is no tour " + name);
  }

  for (const auto& [name, tour] : Album::tours()) {
    if (!wanted.empty() && !wanted.contains(name)) continue;
    // A fresh game for each tour keeps the state of one out of the next.
    Game game;
    tour(game, album);
    if (const auto errors = game.takeErrors(); !errors.empty()) throw std::runtime_error(errors.front());
  }
  return EXIT_SUCCESS;
} catch (const std::exception& fault) {
  fmt::print(stderr, "error: {}\n", fault.what());
  return EXIT_FAILURE;
}
