#pragma once

#include <memory>

namespace glimmer {

class Node;

/// A change to a node that takes time. An action can be started again after it has stopped.
class Action {
 public:
  explicit Action(double seconds) : duration_(seconds) {}
  virtual ~Action() = default;

  double duration() const { return duration_; }

  virtual void start(Node&) {}
  /// Puts the node as it is `elapsed` seconds after the start. An easing may overshoot either end.
  virtual void apply(Node&, double /*elapsed*/) {}
  /// Follows every start, whether the action ran out or was cut short.
  virtual void stop() {}

 private:
  double duration_;
};

using ActionPtr = std::unique_ptr<Action>;

}  // namespace glimmer
