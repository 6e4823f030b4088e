#pragma once

#include <vector>

#include "harness/Game.h"
#include "studio/StudioTool.h"

namespace glimmer {

/// Plays the makeup studio by touches. Every move waits until the studio is ready for the next.
class StudioPlayer {
 public:
  static constexpr Vec2 kToolRest{123, 411};
  static constexpr Vec2 kResetButton{103, 844};
  static constexpr Vec2 kHomeButton{103, 959};
  static constexpr Vec2 kNextButton{660, 960};

  explicit StudioPlayer(Game& game) : game_(game) {}

  /// Where the tool's button is while its page of the bar shows.
  static Vec2 buttonOf(StudioTool tool);
  /// Where the item's tile is while its page of the panel shows. Item 0 is the none tile.
  static Vec2 tileOf(int item);
  /// A finger's path that takes a paint tool's tip over all that it can colour.
  static std::vector<Vec2> pathOver(StudioTool tool);

  void turnBarTo(StudioTool tool);
  void pickTool(StudioTool tool);
  /// Picks the tool, pages to the item and taps it.
  void choose(StudioTool tool, int item);
  /// From 0 at the top of the slider to 1 at its foot.
  void slideHue(float fraction);
  /// Drags the tool that waits beside the face over all that it can colour.
  void paint(StudioTool tool);
  /// Chooses the item and, for a paint tool, paints it on.
  void apply(StudioTool tool, int item);
  /// All six steps, which earns the celebration.
  void doWholeMakeover(int item = 2);

  // Both end when the next scene has faded in.
  void goHome() { leaveBy(kHomeButton); }
  void goToDressUp() { leaveBy(kNextButton); }

 private:
  void leaveBy(Vec2 button);
  void tapAndWait(Vec2 point);

  Game& game_;
};

}  // namespace glimmer
