#pragma once

#include "spa/Treatment.h"

namespace glimmer {

/// The glow sponge and the shiner sponge, which must be kept moving over her face for a while.
class Sponging : public Treatment {
 public:
  Sponging(Salon& sharedSalon, ToolHand& toolHand);

  void pickUp(SpaTool tool, Vec2 finger) override;
  void drag(SpaTool tool, Vec2 finger) override;
  void putDown(SpaTool tool) override;

 private:
  void finish(SpaTool tool);
  ParticleSystem& puffOf(SpaTool tool) const { return tool == SpaTool::GlowSponge ? glowParticle : powderParticle; }

  ParticleSystem& glowParticle;
  ParticleSystem& powderParticle;
  int movesOnFace_ = 0;
};

}  // namespace glimmer
