/*
 * Keeps owned children sorted by z-order and walks the tree for drawing, listeners and each
 * frame's tasks. Both walks take children below 0, then the node, then the rest. Removed nodes
 * wait in their old parent's list until the frame's tasks have run, so a task may remove its own
 * node.
 */
#include "platform/scene/Node.h"

#include <glm/matrix.hpp>

namespace glimmer {

void Node::adopt(std::unique_ptr<Node> child, int zOrder) {
  child->parent_ = this;
  child->zOrder_ = zOrder;
  // Finds the place after all equals: a new 0 among -1, 0, 2 goes just before the 2.
  const auto place = std::ranges::upper_bound(children_, zOrder, {}, &Node::zOrder_);
  children_.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::release(const Node& child) {
  const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> released = std::move(*place);
  children_.erase(place);
  released->parent_ = nullptr;
  return released;
}

void Node::removeFromParent() {
  if (!parent_) return;
  // Covers the whole subtree. Dropping the listeners also expires the weak pointers that the input
  // holds for touches in progress.
  forEachNode([](Node& node) {
    node.schedule_.stopActions();
    node.schedule_.stopTimers();
    node.touchListeners_.clear();
    node.keyListeners_.clear();
  });
  // Kept in a local because release() clears parent_.
  Node& parent = *parent_;
  parent.removed_.push_back(parent.release(*this));
}

void Node::setZOrder(int zOrder) {
  if (zOrder == zOrder_) return;
  zOrder_ = zOrder;
  if (Node* parent = parent_) parent->adopt(parent->release(*this), zOrder);
}

void Node::forEachNode(const std::function<void(Node&)>& visit) {
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->forEachNode(visit);
  visit(*this);
  for (; child != children_.end(); ++child) (*child)->forEachNode(visit);
}

Transform Node::toParent() const {
  const Vec2 pivot = anchor_ * size_;
  Transform transform = placement(placedByCorner_ ? position_ + pivot : position_, rotation_, scale_);
  // Shifts the origin so that the anchor point lands on the position. With size (100, 40), a
  // centred anchor, scale 2 and no turn, position (200, 100) puts the lower-left corner at (100,
  // 60).
  transform[2] = {transformed(transform, -pivot), 1};
  return transform;
}

Vec2 Node::toLocal(Vec2 screenPoint) const {
  const Transform transform = toScreen();
  // A zero scale on any ancestor also makes the matrix impossible to invert.
  return glm::determinant(transform) == 0 ? -kParked : transformed(glm::inverse(transform), screenPoint);
}

TouchListener& Node::listen(TouchListener listener) {
  // Allocated on its own, so the returned reference survives growth of the list.
  return *touchListeners_.emplace_back(std::make_shared<TouchListener>(std::move(listener)));
}

KeyListener& Node::listen(KeyListener listener) {
  return *keyListeners_.emplace_back(std::make_shared<KeyListener>(std::move(listener)));
}

void Node::render(Renderer& renderer, const Transform& parentTransform) const {
  if (!visible_ || scale_.x == 0 || scale_.y == 0) return;
  const Transform transform = parentTransform * toParent();
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->render(renderer, transform);
  draw(renderer, transform);
  for (; child != children_.end(); ++child) (*child)->render(renderer, transform);
}

void Node::advanceOneFrame() {
  // Tasks are gathered before any runs, so they can change the tree without upsetting the walk.
  Schedule::Tasks actions;
  Schedule::Tasks timers;
  forEachNode([&](Node& node) { node.schedule_.collect(actions, timers); });
  for (const auto& action : actions) action->advanceOneFrame();
  for (const auto& timer : timers) timer->advanceOneFrame();
  forEachNode([](Node& node) { node.removed_.clear(); });
}

}  // namespace glimmer
