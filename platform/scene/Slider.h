#pragma once

#include <functional>
#include <string>

#include "platform/scene/Control.h"
#include "platform/scene/Sprite.h"

namespace glimmer {

/// A thumb on a horizontal track. The slider has the track's size.
class Slider : public Control {
 public:
  struct Range {
    float minimum = 0;
    float maximum = 0;
  };

  /// A drag stays within `allowed`; a value set from code may use the whole `range`.
  Slider(const std::string& trackPicture, const std::string& thumbPicture, Range range, Range allowed);

  /// Always reports the value, also if it is unchanged or the slider is hidden.
  void setValue(float value);
  void onValueChanged(std::function<void(float)> callback) { valueChanged_ = std::move(callback); }

 private:
  bool press(Vec2 point) override;
  void slide(Vec2 point) override;

  Range range_;
  Range allowed_;
  Sprite* thumb_ = nullptr;
  std::function<void(float)> valueChanged_;
};

}  // namespace glimmer
