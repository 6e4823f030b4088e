#pragma once

#include <vector>

#include "platform/core/Geometry.h"

namespace glimmer {

/// Keeps what the player does between frames, so that the game hears it at one pace on any device.
class InputQueue {
 public:
  enum class Kind { Began, Moved, Ended, Back };

  /// `place` is in fractions of the game's view, from its top left corner.
  void addTouch(Kind kind, int finger, Vec2 place);
  void addBackKey() { pending_.push_back({Kind::Back}); }

  /// Hands the game what has come since the last frame, with one move at most for each finger.
  void deliver();

 private:
  struct Event {
    Kind kind;
    int finger = 0;
    Vec2 location{};
  };

  std::vector<Event> pending_;
};

}  // namespace glimmer
