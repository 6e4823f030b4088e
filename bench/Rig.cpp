/*
 * Draws, plays through and times the real game for the benchmarks, with a glFinish after each
 * drawing so that its full cost is counted.
 */
#include "Rig.h"

#include <GLES3/gl3.h>

#include <optional>
#include <stdexcept>

#include "Timing.h"
#include "harness/PlayThrough.h"

namespace glimmer {

void Rig::draw() {
  game.engine().draw(Game::window().view());
  glFinish();
}

void Rig::playThrough() {
  PlayThrough(game).play();
  // A picture that fails to load costs nothing, and would flatter every figure.
  if (const auto errors = game.takeErrors(); !errors.empty()) throw std::runtime_error(errors.front());
}

double Rig::timeOfSceneChange(const std::function<void()>& play) {
  const Scene* leaving = director().runningScene();
  std::optional<double> time;
  draw();
  Stopwatch frame;
  game.afterEachFrame = [&] {
    // Only the first frame that starts or completes a change is timed.
    if (!time && (director().changingScene() || director().runningScene() != leaving)) {
      draw();
      time = frame.stop();
    }
    // Restarts after each frame, so the time covers one frame and not all of `play`.
    frame = {};
  };
  play();
  game.afterEachFrame = nullptr;
  return time.value();
}

}  // namespace glimmer
