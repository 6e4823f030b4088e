/*
 * Buffers touches and back keys as they arrive and plays them to the input in order, once a frame.
 */
#include "platform/scene/InputQueue.h"

#include <algorithm>
#include <set>

#include "platform/scene/Input.h"

namespace glimmer {

void InputQueue::addTouch(Kind kind, int finger, Vec2 place) {
  // Flips the vertical axis: (0.25, 0.25) lands a quarter across and three quarters up the design
  // area.
  const Vec2 location = Vec2(place.x, 1 - place.y) * kDesignSize;
  const auto last = std::find_if(pending_.rbegin(), pending_.rend(), [&](const Event& event) {
    return event.kind != Kind::Back && event.finger == finger;
  });
  // Merges only when the finger's latest event is a move, so a move never crosses a press or a
  // lift.
  if (kind == Kind::Moved && last != pending_.rend() && last->kind == Kind::Moved) {
    last->location = location;
  } else {
    pending_.push_back({kind, finger, location});
  }
}

void InputQueue::deliver() {
  std::set<int> moved;
  auto event = pending_.begin();
  // Moved, Ended, Began, Moved from one finger gives three events now and the last one next frame.
  for (; event != pending_.end(); ++event) {
    // A second move of one finger belongs to its next touch, and waits for the next frame with all that follows it.
    if (event->kind == Kind::Moved && !moved.insert(event->finger).second) break;
    switch (event->kind) {
      case Kind::Began:
        input().touchBegan(event->finger, event->location);
        break;
      case Kind::Moved:
        input().touchMoved(event->finger, event->location);
        break;
      case Kind::Ended:
        input().touchEnded(event->finger, event->location);
        break;
      case Kind::Back:
        input().keyReleased(Key::Back);
        break;
    }
  }
  pending_.erase(pending_.begin(), event);
}

}  // namespace glimmer
