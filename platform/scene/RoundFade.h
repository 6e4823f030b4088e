#pragma once

#include <memory>

#include "platform/graphics/Renderer.h"

namespace glimmer {

/// The curtain between two scenes: a round hole that closes on the old one and opens on the new one.
class RoundFade {
 public:
  explicit RoundFade(float seconds);

  void advanceOneFrame();
  bool pastMidway() const;
  bool finished() const;

  void draw(Renderer& renderer) const;

 private:
  std::shared_ptr<const Texture> picture_;
  double duration_;
  double elapsed_ = 0;
};

}  // namespace glimmer
