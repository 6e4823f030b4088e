#pragma once

#include <set>

#include "spa/Treatment.h"

namespace glimmer {

/// The two eye-cream patches, which take the dark circles away once both lie under her eyes.
class EyePatches : public Treatment {
 public:
  using Treatment::Treatment;

  void pickUp(Tool tool, Vec2 finger) override;
  void drag(Tool tool, Vec2 finger) override;
  void discard() override;

 private:
  void lay(Tool tool);
  void tool22_complete();
  void peelOff(Tool tool);
  void uncoverEyes();

  std::set<Tool> laid_;
};

}  // namespace glimmer
