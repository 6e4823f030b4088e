#pragma once

#include "spa/Treatment.h"

namespace glimmer {

/// The two brushes and the spray, which rub a mask onto her face.
class Masking : public Treatment {
 public:
  Masking(Salon& sharedSalon, ToolHand& toolHand);

  void pickUp(SpaTool tool, Vec2 finger) override;
  void drag(SpaTool tool, Vec2 finger) override;
  void putDown(SpaTool tool) override;
  void discard() override { salon.rubbing.takeOff(); }

 private:
  void finish(SpaTool tool);

  SoundId sprayLoopId = 0;
};

}  // namespace glimmer
