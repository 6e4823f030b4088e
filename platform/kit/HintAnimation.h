#pragma once

#include <string>

#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

namespace glimmer {

/// A layer with a mark that shows the player where to touch, parked until it is needed.
class HintAnimation : public Layer {
 public:
  explicit HintAnimation(const std::string& markPicture);

  /// After the delay the mark pulses at the point until it is hidden.
  void RoundHint_small(Vec2 point, float seconds);
  void HideRoundHint();

  /// Rocks any node from side to side until it is stopped.
  static void setRotateEffect(Node& node);
  /// Stops all of the node's actions and sets it upright.
  static void stopRotateEffect(Node& node);

 private:
  Sprite& mark_;
};

}  // namespace glimmer
