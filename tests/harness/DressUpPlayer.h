#pragma once

#include "dressup/Character.h"
#include "harness/PanelPlayer.h"

namespace glimmer {

/// Plays the dress-up, which must be open.
class DressUpPlayer : public PanelPlayer {
 public:
  explicit DressUpPlayer(Game& game) : PanelPlayer(game, "Makeup_dwon.png", "Makeup_up.png") {}

  /// A necklace or shoe item is the number of a saved design, or that of the new-design tile.
  static std::string tileOf(Category category, int item);

  /// From the end of the fade until the scene takes touches.
  void waitForStart() { game_.wait(3.05s); }

  void open(Category category);
  /// Finds the item's tile and taps it.
  void pick(Category category, int item);
  /// Picks a tinted dress, a hair style and a muffler.
  void dress(int dress = 5, int hair = 3, int muffler = 2);

  void finish() { tapAndWait("done.png", 1.1s); }
  void share() { tapAndWait("Setting_4_1.png", 2.05s); }

  // These wait until the next scene has faded in.
  void goToPhoto() { tapAndWait("next.png", 1.05s); }
  void goHome() { tapAndWait("menu.png", 1.55s); }
};

}  // namespace glimmer
