/*
 * Turns raw touches into press, slide and lift calls, while one flag turns further fingers away
 * until the first has ended or been lost.
 */
#include "platform/scene/Control.h"

namespace glimmer {

Control::Control() {
  listen(TouchListener{
      .began =
          [this](const Touch& touch) {
            if (held_ || !showing()) return false;
            // A refused press leaves the flag clear, so another finger may try.
            held_ = press(toLocal(touch.location));
            return held_;
          },
      .moved = [this](const Touch& touch) { slide(toLocal(touch.location)); },
      .ended =
          [this](const Touch&) {
            held_ = false;
            lift();
          },
      .lost = [this](const Touch&) { held_ = false; },
      .claims = true,
  });
}

}  // namespace glimmer
