#pragma once

#include <string>

#include "platform/scene/Actions.h"
#include "platform/scene/Sprite.h"

namespace glimmer {

class ImageChangeAction {
 public:
  /// An action for a sprite, which shows the picture once the time has passed.
  static ActionPtr create(const std::string& picture, float seconds) {
    return sequence(delay(seconds),
                    instantly([picture](Node& node) { dynamic_cast<Sprite&>(node).setPicture(picture); }));
  }
};

}  // namespace glimmer
