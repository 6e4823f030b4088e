#pragma once

#include "platform/scene/Sprite.h"

namespace glimmer {

/// A sprite whose colours are turned about the grey axis.
class SpriteWithHue : public Sprite {
 public:
  static constexpr float kStartingHue = 0.2f;

  using Sprite::Sprite;

  /// Radians: 0 shows the picture's own colours, and a third of a turn shows red as green.
  void setHue(float angle) { hue_ = angle; }
  float hue() const { return hue_; }

 private:
  Paint paint() const override {
    Paint turned = Sprite::paint();
    turned.hue = hue_;
    return turned;
  }

  float hue_ = kStartingHue;
};

}  // namespace glimmer
