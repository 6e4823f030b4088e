#include "platform/scene/Slider.h"

#include <algorithm>
#include <cmath>

namespace glimmer {

Slider::Slider(const std::string& trackPicture, const std::string& thumbPicture, Range range, Range allowed)
    : range_(range), allowed_(allowed) {
  Sprite& track = createSprite(*this, trackPicture, {0, 0});
  track.setAnchor({0, 0});
  setSize(track.size());
  thumb_ = &createSprite(*this, thumbPicture, {0, 0});
  setValue(range.minimum);
}

void Slider::setValue(float value) {
  value = std::clamp(value, range_.minimum, range_.maximum);
  thumb_->setPosition(size() * Vec2((value - range_.minimum) / (range_.maximum - range_.minimum), 0.5f));
  if (valueChanged_) valueChanged_(value);
}

bool Slider::press(Vec2 point) {
  const Vec2 thumbsReach{size().x + thumb_->size().x, std::max(size().y, thumb_->size().y)};
  if (size().x == 0 || !Rect::around(size() / 2.0f, thumbsReach).contains(point)) return false;
  slide(point);
  return true;
}

void Slider::slide(Vec2 point) {
  // A slider that shrinks away under the finger has no track left to measure along.
  if (transformed(toScreen(), localBounds()).empty()) return;
  const float value = std::lerp(range_.minimum, range_.maximum, point.x / size().x);
  setValue(std::clamp(value, allowed_.minimum, allowed_.maximum));
}

}  // namespace glimmer
