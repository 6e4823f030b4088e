#pragma once

#include <functional>

#include "platform/core/Geometry.h"

namespace glimmer {

/// One finger on the screen. Its points are those of the design area; `Node::toLocal` converts them.
struct Touch {
  int id = 0;
  Vec2 location{};
  Vec2 previousLocation{};
};

struct TouchListener {
  using Handler = std::function<void(const Touch&)>;

  /// Returns whether the listener takes the touch, and so hears the rest of it.
  std::function<bool(const Touch&)> began;
  Handler moved = nullptr;
  Handler ended = nullptr;
  /// Comes in place of `ended` when the finger lifts unnoticed, or while the listener or the whole input is off.
  Handler lost = nullptr;
  /// A touch that it takes is kept from the listeners behind it.
  bool claims = false;
  bool enabled = true;
};

enum class Key { Back = 6, Menu };

struct KeyListener {
  std::function<void(Key)> released;
  bool enabled = true;
};

}  // namespace glimmer
