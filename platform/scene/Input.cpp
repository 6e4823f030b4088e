/*
 * Routes touches and keys to the listeners of the served scene. The start of a touch settles who
 * takes it, and its later events go to those takers alone. Listeners are held weakly throughout,
 * since a handler may remove nodes and their listeners with them.
 */
#include "platform/scene/Input.h"

namespace glimmer {

template <class Listener>
std::vector<std::weak_ptr<Listener>> Input::frontToBack(std::vector<std::shared_ptr<Listener>> Node::*listeners) const {
  std::vector<std::weak_ptr<Listener>> found;
  if (!scene_) return found;
  scene_->forEachNode(
      [&](Node& node) { found.insert(found.end(), (node.*listeners).begin(), (node.*listeners).end()); });
  // This also puts a node's later listeners ahead of its earlier ones.
  std::ranges::reverse(found);
  return found;
}

void Input::touchBegan(int finger, Vec2 location) {
  // A finger that is down already has lifted unnoticed, as when its window lost the pointer.
  if (const auto stale = contacts_.extract(finger)) {
    for (const auto& taker : stale.mapped().takers) {
      if (const auto listener = taker.lock(); listener && listener->lost) listener->lost(stale.mapped().touch);
    }
  }
  Contact& contact = contacts_[finger];
  contact.touch = {finger, location, location};
  for (const auto& candidate : frontToBack(&Node::touchListeners_)) {
    const auto listener = candidate.lock();
    // Checked anew for each candidate, because an earlier handler may have switched it or the
    // input off.
    if (!hears(listener) || !listener->began(contact.touch)) continue;
    contact.takers.push_back(listener);
    if (listener->claims) break;
  }
}

void Input::touchMoved(int finger, Vec2 location) {
  const auto found = contacts_.find(finger);
  if (found == contacts_.end()) return;
  auto& [touch, takers] = found->second;
  // The right side is built first, so the old location becomes the previous one.
  touch = {finger, location, touch.location};
  for (const auto& taker : takers) {
    const auto listener = taker.lock();
    if (hears(listener) && listener->moved) listener->moved(touch);
  }
}

void Input::touchEnded(int finger, Vec2 location) {
  const auto entry = contacts_.extract(finger);
  if (!entry) return;
  const Touch touch{finger, location, entry.mapped().touch.location};
  for (const auto& taker : entry.mapped().takers) {
    const auto listener = taker.lock();
    if (!listener) continue;
    // Serving no scene counts as not hearing too, so a finger held as a scene change begins lifts
    // as lost.
    if (const auto& handler = hears(listener) ? listener->ended : listener->lost) handler(touch);
  }
}

void Input::keyReleased(Key key) {
  for (const auto& candidate : frontToBack(&Node::keyListeners_)) {
    if (const auto listener = candidate.lock(); hears(listener)) listener->released(key);
  }
}

}  // namespace glimmer
