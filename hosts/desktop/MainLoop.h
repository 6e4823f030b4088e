/*
 * Joins the window's events, the engine's frames and the application's background state in one
 * loop, paced by a frame clock.
 */
#pragma once

#include "desktop/PlayerInput.h"
#include "desktop/Window.h"
#include "platform/Engine.h"
#include "platform/core/FrameClock.h"

namespace glimmer {

/// Runs a launched application until its window is closed.
class MainLoop {
 public:
  MainLoop(Window& window, Engine& engine, Application& application)
      : window_(window), engine_(engine), application_(application) {}

  void run();

 private:
  void handle(const SDL_Event& event);
  void playDueFrames();

  // These three are borrowed and must outlive the loop.
  Window& window_;
  Engine& engine_;
  Application& application_;
  PlayerInput playerInput_;
  FrameClock clock_{FrameClock::Clock::now()};
  // Read only at the head of the loop, so a pass under way is completed.
  bool closed_ = false;
};

}  // namespace glimmer
