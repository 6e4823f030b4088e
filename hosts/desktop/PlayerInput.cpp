#include "desktop/PlayerInput.h"

#include <set>
#include <utility>

#include "desktop/Window.h"
#include "platform/scene/Input.h"

namespace glimmer {

namespace {

constexpr int kMouseFinger = -1;

}  // namespace

void PlayerInput::take(const SDL_Event& event, Vec2 windowSize) {
  // SDL echoes touches as mouse events and the other way round; the echoes are left out.
  const auto mouse = [&](Kind kind, const auto& pointer) {
    if (pointer.which != SDL_TOUCH_MOUSEID) addTouch(kind, kMouseFinger, {pointer.x, pointer.y}, windowSize);
  };
  const auto finger = [&](Kind kind) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (touch.touchId == SDL_MOUSE_TOUCHID) return;
    addTouch(kind, static_cast<int>(touch.fingerId), Vec2(touch.x, touch.y) * windowSize, windowSize);
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Began : Kind::Ended, event.button);
      break;
    case SDL_MOUSEMOTION:
      if ((event.motion.state & SDL_BUTTON_LMASK) != 0) mouse(Kind::Moved, event.motion);
      break;
    case SDL_FINGERDOWN:
      finger(Kind::Began);
      break;
    case SDL_FINGERMOTION:
      finger(Kind::Moved);
      break;
    case SDL_FINGERUP:
      finger(Kind::Ended);
      break;
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE) pending_.push_back({Kind::Back});
      break;
    default:
      break;
  }
}

void PlayerInput::addTouch(Kind kind, int finger, Vec2 windowPoint, Vec2 windowSize) {
  const Rect view = gameViewIn(windowSize);
  const Vec2 fraction = (windowPoint - view.origin) / view.size;
  const Vec2 location = Vec2(fraction.x, 1 - fraction.y) * kDesignSize;
  if (kind == Kind::Began && !view.contains(windowPoint)) return;

  const auto last = std::find_if(pending_.rbegin(), pending_.rend(), [&](const Event& event) {
    return event.kind != Kind::Back && event.finger == finger;
  });
  if (kind == Kind::Moved && last != pending_.rend() && last->kind == Kind::Moved) {
    last->location = location;
  } else {
    pending_.push_back({kind, finger, location});
  }
}

void PlayerInput::deliver() {
  std::set<int> moved;
  auto event = pending_.begin();
  // A second move of one finger belongs to its next touch, and waits for the next frame with all that follows it.
  for (; event != pending_.end() && (event->kind != Kind::Moved || moved.insert(event->finger).second); ++event) {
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
