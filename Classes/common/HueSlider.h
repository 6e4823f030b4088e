#pragma once

#include <functional>

#include "platform/scene/Slider.h"

namespace glimmer {

/// Adds the upright rainbow slider. Its value is a hue in radians; the one that it starts with is not reported.
Slider& createHueSlider(Node& parent, Vec2 position, int zOrder, std::function<void(float hue)> valueChanged);

}  // namespace glimmer
