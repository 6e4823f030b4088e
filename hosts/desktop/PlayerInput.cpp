/*
 * Reduces SDL's events to touches and back keys, and queues them until the main loop delivers them
 * before a frame. Touches are placed in fractions of the game's view, so the window's size does
 * not matter to the game.
 */
#include "desktop/PlayerInput.h"

#include "desktop/Window.h"

namespace glimmer {

namespace {

// One id for the whole mouse, so that press, drag and release belong to the same touch.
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
    // SDL places fingers from 0 to 1 across the window; scaling gives the same units as the mouse.
    addTouch(kind, static_cast<int>(touch.fingerId), Vec2(touch.x, touch.y) * windowSize, windowSize);
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Began : Kind::Ended, event.button);
      }
      break;
    case SDL_MOUSEMOTION:
      // Movement without the left button is hovering, which a finger cannot do.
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
      // Acts on release, so a held key that repeats goes back only once.
      if (event.key.keysym.sym == SDLK_ESCAPE) queue_.addBackKey();
      break;
    default:
      break;
  }
}

void PlayerInput::addTouch(Kind kind, int finger, Vec2 windowPoint, Vec2 windowSize) {
  const Rect view = gameViewIn(windowSize);
  // Only the start must lie inside: a drag that leaves the view is still followed to its end.
  if (kind == Kind::Began && !view.contains(windowPoint)) return;
  queue_.addTouch(kind, finger, (windowPoint - view.origin) / view.size);
}

}  // namespace glimmer
