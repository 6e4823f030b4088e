#pragma once

#include <SDL.h>

#include <vector>

#include "platform/core/Geometry.h"

namespace glimmer {

/// Turns the desktop's mouse, touch screen and Escape key into the game's fingers and back key.
class PlayerInput {
 public:
  /// Keeps the event for the next frame, if it is one that the game hears.
  void take(const SDL_Event& event, Vec2 windowSize);

  /// Hands the game what has come since the last frame, with one move at most for each finger.
  void deliver();

 private:
  enum class Kind { Began, Moved, Ended, Back };

  struct Event {
    Kind kind;
    int finger = 0;
    Vec2 location{};
  };

  void addTouch(Kind kind, int finger, Vec2 windowPoint, Vec2 windowSize);

  std::vector<Event> pending_;
};

}  // namespace glimmer
