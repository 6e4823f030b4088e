#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/scene/Listeners.h"
#include "platform/scene/Schedule.h"

namespace glimmer {

class Renderer;

inline constexpr int kOpaque = 255;

/// A place in the scene graph. It owns its children, whose positions count from its lower-left corner.
class Node {
 public:
  Node() = default;
  virtual ~Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  /// Children draw by z-order, then in the order added; those below 0 draw behind their parent.
  template <class T>
  T& addChild(std::unique_ptr<T> child, int zOrder = 0) {
    T& added = *child;
    adopt(std::move(child), zOrder);
    return added;
  }

  /// Ends the node's actions, timers and listeners at once. It is destroyed when the frame ends.
  void removeFromParent();
  Node* parent() const { return parent_; }

  /// Visits this node and all below it, from back to front.
  void forEachNode(const std::function<void(Node&)>& visit);

  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale) { scale_ = scale; }
  void setScale(float scale) { scale_ = Vec2(scale); }
  void setScaleX(float scale) { scale_.x = scale; }
  void setScaleY(float scale) { scale_.y = scale; }
  /// Degrees, clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  /// The point about which the node scales and turns, as a fraction of its size.
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  Vec2 size() const { return size_; }
  /// From 0 to kOpaque. Children keep their own.
  int opacity() const { return opacity_; }
  void setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, kOpaque); }
  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  /// Whether this node and all its ancestors are visible.
  bool showing() const { return visible_ && (!parent_ || parent_->showing()); }
  int zOrder() const { return zOrder_; }
  /// A change puts the node in front of the siblings that have that z-order already.
  void setZOrder(int zOrder);

  /// Axis-aligned in the parent's space, rotation included, visible or not. Empty at scale 0.
  Rect boundingBox() const { return transformed(toParent(), localBounds()); }
  /// Whether the bounding box holds a point of the parent's space.
  bool hit(Vec2 point) const { return boundingBox().contains(point); }
  Transform toParent() const;
  Transform toScreen() const { return parent_ ? parent_->toScreen() * toParent() : toParent(); }
  /// Converts a point of the design area; at scale 0 the result is far away from everything.
  Vec2 toLocal(Vec2 screenPoint) const;

  /// The action begins with the next frame. It cancels no other, and of two that disagree the later one wins.
  ActionId run(ActionPtr action) { return schedule_.run(std::move(action)); }
  void stopAction(ActionId id) { schedule_.stopAction(id); }
  void stopActions() { schedule_.stopActions(); }
  /// Each action counts as one, from `run` until it ends.
  int actionCount() const { return schedule_.actionCount(); }
  bool idle() const { return actionCount() == 0; }
  /// Whether the action that `run` named has yet to end.
  bool runs(ActionId id) const { return schedule_.runs(id); }

  /// Calls a member of this node after a delay; 0 is the next frame. There is one timer per member, so a
  /// call that is still pending keeps its time.
  template <class T>
  void scheduleOnce(void (T::*member)(), float seconds) {
    schedule_.startTimer(static_cast<Schedule::Callback>(member), seconds, false);
  }

  /// Calls a member again and again, by default every frame.
  template <class T>
  void schedule(void (T::*member)(), float interval = 0) {
    schedule_.startTimer(static_cast<Schedule::Callback>(member), interval, true);
  }

  template <class T>
  void unschedule(void (T::*member)()) {
    schedule_.stopTimer(static_cast<Schedule::Callback>(member));
  }

  /// Listeners are served from the front of the drawing order to the back, whether or not their node is visible.
  TouchListener& listen(TouchListener listener);
  KeyListener& listen(KeyListener listener);

  /// Draws the node and its children, by default with its own transform only.
  void render(Renderer& renderer, const Transform& parentTransform = Transform(1)) const;

  /// Advances all actions in this tree, then all timers. What they start waits for the next frame.
  void advanceOneFrame();

 protected:
  void setSize(Vec2 size) { size_ = size; }
  /// From now on the position is that of the unscaled lower-left corner, wherever the anchor is.
  void placeByCorner() { placedByCorner_ = true; }

  virtual Rect localBounds() const { return {{0, 0}, size_}; }
  virtual void draw(Renderer&, const Transform&) const {}

 private:
  friend class Input;

  void adopt(std::unique_ptr<Node> child, int zOrder);
  std::unique_ptr<Node> release(const Node& child);

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Node>> removed_;

  Vec2 position_{0, 0};
  Vec2 scale_{1, 1};
  Vec2 anchor_{0.5f, 0.5f};
  Vec2 size_{0, 0};
  float rotation_ = 0;
  int opacity_ = kOpaque;
  int zOrder_ = 0;
  bool visible_ = true;
  bool placedByCorner_ = false;

  Schedule schedule_{*this};
  std::vector<std::shared_ptr<TouchListener>> touchListeners_;
  std::vector<std::shared_ptr<KeyListener>> keyListeners_;
};

}  // namespace glimmer
