#pragma once

#include "platform/scene/Node.h"

namespace glimmer {

class MyEffect {
 public:
  /// After the delay the node wobbles like jelly, in five steps, and ends at scale (1, 0.8).
  static ActionId ShakingJelly(Node& node, float stepSeconds, float delaySeconds);
};

}  // namespace glimmer
