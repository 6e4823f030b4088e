#pragma once

#include <SDL.h>

#include "platform/scene/InputQueue.h"

namespace glimmer {

/// Turns the desktop's mouse, touch screen and Escape key into the game's fingers and back key.
class PlayerInput {
 public:
  /// Keeps the event for the next frame, if it is one that the game hears.
  void take(const SDL_Event& event, Vec2 windowSize);

  void deliver() { queue_.deliver(); }

 private:
  using Kind = InputQueue::Kind;

  void addTouch(Kind kind, int finger, Vec2 windowPoint, Vec2 windowSize);

  InputQueue queue_;
};

}  // namespace glimmer
