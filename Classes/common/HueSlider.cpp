#include "common/HueSlider.h"

#include "platform/kit/SpriteWithHue.h"

namespace glimmer {

namespace {

constexpr Slider::Range kHues{0, 6.8f};
constexpr Slider::Range kDraggableHues{0.2f, 6.5f};
constexpr float kUpright = 90;

}  // namespace

Slider& createHueSlider(Node& parent, Vec2 position, int zOrder, std::function<void(float)> valueChanged) {
  // The progress is the track's own rainbow, so the bar reads as one picture with the thumb on the hue it gives.
  const Slider::Pictures pictures{
      .track = "hue_slider.png", .progress = "hue_slider.png", .thumb = "hue_slider_scroll_btn_sel.png"};
  Slider& slider = parent.addChild(std::make_unique<Slider>(pictures, kHues, kDraggableHues), zOrder);
  slider.setAnchor({0.5f, 1});
  slider.setRotation(kUpright);
  slider.setPosition(position);
  slider.setValue(SpriteWithHue::kStartingHue);
  slider.onValueChanged(std::move(valueChanged));
  return slider;
}

}  // namespace glimmer
