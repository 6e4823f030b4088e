/*
 * Builds the actions that change a node over time. Most are tweens, which read a value at `start`
 * and write it anew from the elapsed time at each `apply`. Chains, pairs and easings own other
 * actions and pass `start`, `apply` and `stop` on to them, translating the elapsed time into each
 * one's own.
 */
#include "platform/scene/Actions.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <glm/common.hpp>
#include <limits>

#include "platform/core/Frame.h"
#include "platform/scene/Node.h"

namespace glimmer {

namespace {

/// Reads a value of the node at its start, and then has `write` set it for each fraction of the way.
template <class Value>
class Tween : public Action {
 public:
  using Read = Value (Node::*)() const;
  using Write = std::function<void(Node&, Value from, float fraction)>;

  Tween(float seconds, Read read, Write write) : Action(seconds), read_(read), write_(std::move(write)) {}

  // Read at the start, not at creation, so that a step in a chain sets out from where the one
  // before left the node.
  void start(Node& node) override { from_ = (node.*read_)(); }
  void apply(Node& node, double elapsed) override {
    // An action without length goes straight to its end instead of dividing by zero.
    write_(node, from_, duration() > 0 ? static_cast<float>(elapsed / duration()) : 1);
  }

 private:
  Read read_;
  Write write_;
  Value from_{};
};

// Deduces the value's type from the getter.
template <class Value, class Write>
ActionPtr tween(float seconds, Value (Node::*read)() const, Write write) {
  return std::make_unique<Tween<Value>>(seconds, read, std::move(write));
}

class Instant : public Action {
 public:
  explicit Instant(std::function<void(Node&)> change) : Action(0), change_(std::move(change)) {}

  // The change waits for `apply`, so `Chain::apply` can notice if it stopped the node's actions.
  void apply(Node& node, double) override { change_(node); }

 private:
  std::function<void(Node&)> change_;
};

class Eased : public Action {
 public:
  Eased(Easing easing, ActionPtr inner) : Action(inner->duration()), easing_(easing), inner_(std::move(inner)) {}

  void start(Node& node) override { inner_->start(node); }
  void apply(Node& node, double elapsed) override {
    // From the end on, the easing is bypassed: the inner action finishes exactly, and a zero
    // duration is never divided by.
    inner_->apply(node,
                  elapsed >= duration() ? duration() : duration() * easing_(static_cast<float>(elapsed / duration())));
  }
  void stop() override { inner_->stop(); }

 private:
  Easing easing_;
  ActionPtr inner_;
};

/// Runs steps in turn, once or round and round.
class Chain : public Action {
 public:
  Chain(std::vector<ActionPtr> steps, double seconds) : Action(seconds), steps_(std::move(steps)) {}

  void start(Node& node) override {
    current_ = 0;
    stepBegan_ = 0;
    running_ = true;
    step().start(node);
  }

  void apply(Node& node, double elapsed) override {
    // One long frame may pass several steps. With steps of 0.2 and 0.3 seconds, an elapsed 0.25
    // finishes the first at 0.2, then applies the second at 0.05.
    while (hasNextStep() && reached(elapsed - stepBegan_, step().duration())) {
      step().apply(node, step().duration());
      // A step may have stopped the node's actions, this one among them.
      if (!running_) return;
      step().stop();
      stepBegan_ += step().duration();
      // Wraps round in an endless chain; a single step follows itself.
      current_ = (current_ + 1) % steps_.size();
      step().start(node);
    }
    // Subtracting the summed durations could miss the last step's end by a rounding error, so the
    // end is passed exactly.
    step().apply(node, elapsed == duration() ? step().duration() : elapsed - stepBegan_);
  }

  void stop() override {
    running_ = false;
    step().stop();
  }

 private:
  Action& step() const { return *steps_[current_]; }
  // An infinite duration is what marks a chain that goes round.
  bool hasNextStep() const { return std::isinf(duration()) || current_ + 1 < steps_.size(); }

  std::vector<ActionPtr> steps_;
  size_t current_ = 0;
  double stepBegan_ = 0;
  bool running_ = false;
};

// Runs two actions side by side for as long as the longer one lasts; the shorter is stopped at its
// own end.
class Pair : public Action {
 public:
  Pair(ActionPtr first, ActionPtr second)
      : Action(std::max(first->duration(), second->duration())), members_{{std::move(first)}, {std::move(second)}} {}

  void start(Node& node) override {
    for (Member& member : members_) {
      member.running = true;
      member.action->start(node);
    }
  }

  void apply(Node& node, double elapsed) override {
    for (Member& member : members_) {
      // Also skips the second member if the first one's change has just stopped the whole pair.
      if (!member.running) continue;
      const bool over = reached(elapsed, member.action->duration());
      member.action->apply(node, over ? member.action->duration() : elapsed);
      if (over) member.stop();
    }
  }

  void stop() override {
    for (Member& member : members_) member.stop();
  }

 private:
  struct Member {
    ActionPtr action;
    bool running = false;

    void stop() {
      // The flag is cleared before the call, so each start is followed by one stop, even if
      // stopping comes from within `apply`.
      if (std::exchange(running, false)) action->stop();
    }
  };

  Member members_[2];
};

}  // namespace

ActionPtr delay(float seconds) { return std::make_unique<Action>(seconds); }

ActionPtr moveTo(float seconds, Vec2 position) {
  return tween(seconds, &Node::position,
               [=](Node& node, Vec2 from, float t) { node.setPosition(glm::mix(from, position, t)); });
}

ActionPtr moveBy(float seconds, Vec2 offset) {
  return tween(seconds, &Node::position, [=](Node& node, Vec2 from, float t) { node.setPosition(from + offset * t); });
}

ActionPtr scaleTo(float seconds, Vec2 scale) {
  return tween(seconds, &Node::scale, [=](Node& node, Vec2 from, float t) { node.setScale(glm::mix(from, scale, t)); });
}

ActionPtr scaleTo(float seconds, float scale) { return scaleTo(seconds, Vec2(scale)); }

ActionPtr rotateTo(float seconds, float degrees) {
  return tween(seconds, &Node::rotation, [=](Node& node, float from, float t) {
    // Turns the shorter way and ends at exactly `degrees`. From 350 to 10 the remainder is 20, so
    // it runs from -10, the same angle as 350, up to 10.
    node.setRotation(degrees - std::remainder(degrees - from, 360.0f) * (1 - t));
  });
}

ActionPtr rotateBy(float seconds, float degrees) {
  // Dropping whole turns keeps the angle from growing without end when this is repeated: 370
  // turned by 90 runs from 10 to 100.
  return tween(seconds, &Node::rotation,
               [=](Node& node, float from, float t) { node.setRotation(std::fmod(from, 360.0f) + degrees * t); });
}

ActionPtr fadeTo(float seconds, int opacity) {
  return tween(seconds, &Node::opacity, [=](Node& node, int from, float t) {
    node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, t))));
  });
}

ActionPtr jump(float seconds, float height) {
  // A parabola that is 0 at both ends and peaks at `height` halfway, where 4 * 0.5 * 0.5 is 1.
  return tween(seconds, &Node::position,
               [=](Node& node, Vec2 from, float t) { node.setPosition(from + Vec2(0, 4 * height * t * (1 - t))); });
}

ActionPtr instantly(std::function<void(Node&)> change) { return std::make_unique<Instant>(std::move(change)); }

ActionPtr show() {
  return instantly([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
  return instantly([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() { return instantly(&Node::removeFromParent); }

ActionPtr eased(Easing easing, ActionPtr action) { return std::make_unique<Eased>(easing, std::move(action)); }

ActionPtr forever(ActionPtr action) {
  // Without length, the loop in `Chain::apply` would never get past the steps.
  assert(action->duration() > 0);
  std::vector<ActionPtr> steps;
  steps.push_back(std::move(action));
  return std::make_unique<Chain>(std::move(steps), std::numeric_limits<double>::infinity());
}

// Needs at least one step, since the chain starts the first unasked. An endless step must come
// last, as nothing after it is reached.
ActionPtr sequence(std::vector<ActionPtr> steps) {
  double seconds = 0;
  for (const ActionPtr& step : steps) seconds += step->duration();
  return std::make_unique<Chain>(std::move(steps), seconds);
}

ActionPtr together(ActionPtr first, ActionPtr second) {
  return std::make_unique<Pair>(std::move(first), std::move(second));
}

}  // namespace glimmer
