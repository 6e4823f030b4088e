#pragma once

#include <map>

#include "spa/Treatment.h"

namespace glimmer {

/// The glow sponge and the shiner sponge, which must be kept moving over her face for a while.
class Sponging : public Treatment {
 public:
  Sponging(Salon& sharedSalon, ToolHand& toolHand);

  void pickUp(Tool tool, Vec2 finger) override;
  void drag(Tool tool, Vec2 finger) override;
  void putDown(Tool tool) override;

 private:
  void finish(Tool tool);

  std::map<Tool, ParticleSystem*> puffs_;
  int movesOnFace_ = 0;
};

}  // namespace glimmer
