#pragma once

#include <map>

#include "spa/Treatment.h"

namespace glimmer {

/// The first two showers, which wash a brush's mask off and leave her face wet.
class Washing : public Treatment {
 public:
  Washing(Salon& sharedSalon, ToolHand& toolHand);

  void pickUp(SpaTool tool, Vec2 finger) override;
  void drag(SpaTool tool, Vec2 finger) override;
  void putDown(SpaTool tool) override;

 private:
  /// The water works on every frame, whether or not the finger moves.
  void update();
  void finish();
  void wetHerFace();

  std::map<SpaTool, Rect> showerTargets;
  SpaTool shower_ = SpaTool::None;
};

}  // namespace glimmer
