#pragma once

#include "platform/scene/Node.h"

namespace glimmer {

class MyEffect {
 public:
  /// Where the jelly leaves a node.
  static constexpr Vec2 kJellyEnd{1, kTrueScaleY};

  /// After the delay the node wobbles like jelly, in five steps, and ends at `kJellyEnd`.
  static ActionId ShakingJelly(Node& node, float stepSeconds, float delaySeconds);
};

}  // namespace glimmer
