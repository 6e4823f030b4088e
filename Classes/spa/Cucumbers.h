#pragma once

#include <array>

#include "spa/Treatment.h"

namespace glimmer {

/// The two slices that are laid on her eyes, and the shower that rinses them off.
class Cucumbers : public Treatment {
 public:
  using Treatment::Treatment;

  void pickUp(Tool tool, Vec2 finger) override;
  void drag(Tool tool, Vec2 finger) override;
  void putDown(Tool tool) override;
  void discard() override;

 private:
  void offerToEyes(Tool slice);
  void lay(Tool slice, size_t eye);
  void rinse(Vec2 finger);
  void Remove_Cucumber();
  void uncoverEyes();

  bool liesOnAnEye(Tool slice) const;
  bool bothLaid() const { return liesOnAnEye(Tool::LeftCucumber) && liesOnAnEye(Tool::RightCucumber); }

  /// The slice on the left eye and on the right. Either may take either.
  std::array<Tool, 2> onEye_{};
};

}  // namespace glimmer
