#pragma once

#include <string>

#include "platform/scene/Sprite.h"

namespace glimmer {

/// A sprite that is never seen. Its picture's size says how near a tool must come.
inline Sprite& createHitDummy(Node& stage, const std::string& picture, Vec2 position = kParked, float scale = 1) {
  Sprite& dummy = createSprite(stage, picture, position);
  dummy.setScale(scale);
  dummy.setVisible(false);
  return dummy;
}

inline bool meet(const Node& one, const Node& other) { return one.boundingBox().intersects(other.boundingBox()); }

}  // namespace glimmer
