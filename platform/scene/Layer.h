#pragma once

#include "platform/scene/Node.h"

namespace glimmer {

/// A node as large as the design area. It scales about its centre and lies over the area when at (0, 0).
class Layer : public Node {
 public:
  Layer() {
    setSize(kDesignSize);
    placeByCorner();
  }
};

/// The root of all that is on screen at one time.
class Scene : public Layer {};

inline Layer& createLayer(Node& parent, int zOrder = 0) { return parent.addChild(std::make_unique<Layer>(), zOrder); }

}  // namespace glimmer
