#pragma once

#include <string>

#include "platform/scene/Sprite.h"

namespace glimmer {

/// Squeezes a scene's layer to true proportions, and adds a background that still fills the screen.
inline Sprite& createTallBackground(Node& sceneLayer, const std::string& picture) {
  constexpr float kBackgroundScaleY = 1.26f;
  sceneLayer.setScaleY(kTrueScaleY);
  Sprite& background = createSprite(sceneLayer, picture, kDesignCentre);
  background.setScaleY(kBackgroundScaleY);
  return background;
}

}  // namespace glimmer
