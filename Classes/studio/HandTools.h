#pragma once

#include <map>
#include <optional>

#include "platform/scene/Layer.h"
#include "studio/StudioTool.h"

namespace glimmer {

/// The four paint tools that the player drags. Each is parked off the left edge, waits pulsing beside the face,
/// or is held.
class HandTools : public Layer {
 public:
  HandTools();

  void showColour(StudioTool tool, int item);

  /// Calls a tool in to wait beside the face. Returns false, and leaves it alone, if it is still in view.
  bool recall(StudioTool tool);
  void Hide_AllMove_Objects();

  /// Takes the tool that waits or slides out under the point, if there is one and the hand is free.
  std::optional<StudioTool> pickUp(Vec2 point);
  bool holding() const { return held_ != nullptr; }
  // Both need a tool to be held.
  void follow(Vec2 finger);
  void release();
  /// Lets go of the tool where it is, still.
  void putDown() { held_ = nullptr; }

 private:
  std::map<StudioTool, Sprite*> Move_Object;
  Sprite* held_ = nullptr;
};

}  // namespace glimmer
