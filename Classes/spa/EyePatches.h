#pragma once

#include <set>

#include "spa/Treatment.h"

namespace glimmer {

/// The two eye-cream patches, which take the dark circles away once both lie under her eyes.
class EyePatches : public Treatment {
 public:
  using Treatment::Treatment;

  void pickUp(SpaTool tool, Vec2 finger) override;
  void drag(SpaTool tool, Vec2 finger) override;
  void discard() override;

 private:
  void lay(SpaTool tool);
  void tool21_complete();
  void tool22_complete();
  void peelOff(SpaTool tool);
  void uncoverEyes();

  std::set<SpaTool> laid_;
};

}  // namespace glimmer
