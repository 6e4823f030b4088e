/*
 * Pictures the spa while each tool works and after it, through hooks that the player calls.
 */
#include <fmt/core.h>

#include "Album.h"
#include "harness/SpaPlayer.h"

namespace glimmer {

namespace {

void tourSpa(Game& game, Album& album) {
  int count = 0;
  // The running number, two digits wide, makes the files sort in the order they were taken, as
  // with spa-00-arrival.
  const auto snap = [&](const std::string& name) { album.snap(fmt::format("spa-{:02}-{}", count++, name)); };
  const auto toolName = [](const std::filesystem::path& icon) { return icon.stem().string(); };

  SpaPlayer player(game);
  // The hooks hold references to the locals above, which are declared before the player and so
  // outlive it.
  player.whileWorking = [&](const std::string& icon) { snap("using-" + toolName(icon)); };
  player.afterWorking = [&](const std::string& icon) { snap("after-" + toolName(icon)); };
  player.enter();
  snap("arrival");
  player.doEverything();
  game.wait(5s);
  snap("glowing");
}

const bool kEntered = Album::addTour("spa", tourSpa);

}  // namespace

}  // namespace glimmer
