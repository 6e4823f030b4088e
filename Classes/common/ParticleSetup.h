#pragma once

#include "platform/scene/Layer.h"

namespace glimmer {

/// The layer on which a scene celebrates: a small sparkle at a point, or a shower when an activity is complete.
class ParticleSetup : public Layer {
 public:
  enum class Burst { Small, Completion };

  /// Adds a burst layer in front of the scene's play area.
  static ParticleSetup& create(Node& scene);

  /// Asks for a burst after a delay. A request that comes while one is pending takes its place, but the burst still
  /// fires when the first was due. A completion burst ignores the position.
  void ResetParticle(Burst burst, Vec2 position, float seconds);

  /// Fires the burst last asked for, or a small one at the layer's origin.
  void ResetTimer();

 private:
  Burst burst_ = Burst::Small;
  Vec2 burstPosition_{0, 0};
};

}  // namespace glimmer
