/*
 * Alternates between handling events and playing the frames that are due, and sleeps in between.
 */
#include "desktop/MainLoop.h"

#include <thread>

namespace glimmer {

void MainLoop::run() {
  while (!closed_) {
    SDL_Event event;
    // In the background the loop blocks here instead of spinning. The wait removes the event from
    // the queue, so it must be handled at once.
    if (application_.inBackground() && SDL_WaitEvent(&event) != 0) handle(event);
    while (SDL_PollEvent(&event) != 0) handle(event);
    if (!application_.inBackground()) playDueFrames();
  }
}

void MainLoop::handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    closed_ = true;
  } else if (event.type == SDL_WINDOWEVENT) {
    const int change = event.window.event;
    if (change == SDL_WINDOWEVENT_MINIMIZED) application_.setInBackground(true);
    if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED || change == SDL_WINDOWEVENT_SHOWN) {
      application_.setInBackground(false);
    }
  } else {
    playerInput_.take(event, window_.size());
  }
}

void MainLoop::playDueFrames() {
  // After a delay several frames are played, each with its input delivered first, but only the
  // last is drawn.
  for (int due = clock_.takeDueFrames(FrameClock::Clock::now()); due > 0; --due) {
    playerInput_.deliver();
    engine_.advanceOneFrame();
  }
  engine_.draw(window_.view());
  window_.present();
  std::this_thread::sleep_until(clock_.nextFrame());
}

}  // namespace glimmer
