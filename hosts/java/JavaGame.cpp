/*
 * Plays the engine steps that the clock says are due, then draws once, even if no step was due.
 */
#include "java/JavaGame.h"

#include <random>
#include <utility>

namespace glimmer {

JavaGame::JavaGame(JNIEnv& env, const std::filesystem::path& assetFolder, const std::filesystem::path& writableFolder,
                   FolderLock writableFolderLock)
    : host_(env),
      engine_(assetFolder, writableFolder, std::move(writableFolderLock), speaker_, std::random_device()()) {
  delegate_.launch();
}

void JavaGame::showFrame(FrameClock::Clock::time_point now, PixelSize surface) {
  if (!clock_) clock_.emplace(now);
  // Tested before each step, so a step that ends in the background skips the rest of the batch.
  for (int due = clock_->takeDueFrames(now); due > 0 && !delegate_.inBackground(); --due) {
    playerInput_.deliver();
    engine_.advanceOneFrame();
  }
  if (surface.x > 0 && surface.y > 0) engine_.draw({.pixels = surface});
}

}  // namespace glimmer
