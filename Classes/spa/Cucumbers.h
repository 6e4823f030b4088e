#pragma once

#include "spa/Treatment.h"

namespace glimmer {

/// The two slices that are laid on her eyes, and the shower that rinses them off.
class Cucumbers : public Treatment {
 public:
  using Treatment::Treatment;

  void pickUp(SpaTool tool, Vec2 finger) override;
  void drag(SpaTool tool, Vec2 finger) override;
  void putDown(SpaTool tool) override;
  void discard() override;

 private:
  void offerToEyes(SpaTool slice);
  void lay(SpaTool slice, Vec2 place);
  void rinse(Vec2 finger);
  void Remove_Cucumber();
  void uncoverEyes();

  bool liesOnAnEye(SpaTool slice) const { return leftEyeCucumber == slice || rightEyeCucumber == slice; }
  bool bothLaid() const { return liesOnAnEye(SpaTool::LeftCucumber) && liesOnAnEye(SpaTool::RightCucumber); }

  // Either slice may take either eye.
  SpaTool leftEyeCucumber = SpaTool::None;
  SpaTool rightEyeCucumber = SpaTool::None;
};

}  // namespace glimmer
