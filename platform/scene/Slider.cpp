/*
 * Builds a slider from three child sprites and converts between values and distances along the
 * track. A touch becomes a value within `allowed_` and then takes the same way as one set from
 * code: `setValue` moves the pictures and reports it.
 */
#include "platform/scene/Slider.h"

#include <algorithm>
#include <cmath>

namespace glimmer {

Slider::Slider(const Pictures& pictures, Range range, Range allowed) : range_(range), allowed_(allowed) {
  track_ = &createSprite(*this, pictures.track, {0, 0});
  track_->setAnchor({0, 0});
  // Must come before `setValue`, which measures along this width.
  setSize(track_->size());
  progress_ = &createSprite(*this, pictures.progress, {0, 0});
  progress_->setAnchor({0, 0});
  thumb_ = &createSprite(*this, pictures.thumb, {0, 0});
  setValue(range.minimum);
}

void Slider::setValue(float value) {
  value = std::clamp(value, range_.minimum, range_.maximum);
  // In a range from 0 to 10 on a track 200 wide, 2.5 lies at 50.
  const float reach = size().x * (value - range_.minimum) / (range_.maximum - range_.minimum);
  progress_->showColumns(0, reach);
  track_->showColumns(reach, size().x);
  thumb_->setPosition({reach, size().y / 2});
  if (valueChanged_) valueChanged_(value);
}

bool Slider::press(Vec2 point) {
  // Half a thumb is added at both ends, so the thumb can be gripped where it overhangs the track.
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
