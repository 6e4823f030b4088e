#pragma once

#include "platform/scene/Node.h"

namespace glimmer {

/// A node that one finger at a time can work. It claims that finger's touch, and takes none while hidden.
class Control : public Node {
 protected:
  Control();

  // Points are in the control's own space.
  /// Returns whether the touch is meant for this control.
  virtual bool press(Vec2 point) = 0;
  virtual void slide(Vec2 point) = 0;
  /// Not called for a touch whose end was lost.
  virtual void lift() {}

 private:
  bool held_ = false;
};

}  // namespace glimmer
