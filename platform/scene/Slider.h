#pragma once

#include <functional>
#include <string>

#include "platform/scene/Control.h"
#include "platform/scene/Sprite.h"

namespace glimmer {

/// A thumb on a horizontal bar. The bar shows its progress picture from its left end to the thumb and its track
/// picture beyond, so that two pictures of one shape are never laid over each other. The slider has the track's size.
class Slider : public Control {
 public:
  struct Pictures {
    std::string track;
    std::string progress;
    std::string thumb;
  };

  struct Range {
    float minimum = 0;
    float maximum = 0;
  };

  /// A drag stays within `allowed`; a value set from code may use the whole `range`.
  Slider(const Pictures& pictures, Range range, Range allowed);

  /// Always reports the value, also if it is unchanged or the slider is hidden.
  void setValue(float value);
  void onValueChanged(std::function<void(float)> callback) { valueChanged_ = std::move(callback); }

 private:
  bool press(Vec2 point) override;
  void slide(Vec2 point) override;

  Range range_;
  Range allowed_;
  Sprite* track_ = nullptr;
  Sprite* progress_ = nullptr;
  Sprite* thumb_ = nullptr;
  std::function<void(float)> valueChanged_;
};

}  // namespace glimmer
