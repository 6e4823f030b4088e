#pragma once

#include "spa/Treatment.h"

namespace glimmer {

/// The two brushes and the spray, which rub a mask onto her face.
class Masking : public Treatment {
 public:
  Masking(Salon& sharedSalon, ToolHand& toolHand);

  void pickUp(Tool tool, Vec2 finger) override;
  void drag(Tool tool, Vec2 finger) override;
  void putDown(Tool tool) override;
  void discard() override { salon.rubbing.takeOff(); }

 private:
  void finish(Tool tool);

  SoundId sprayLoopId = 0;
};

}  // namespace glimmer
