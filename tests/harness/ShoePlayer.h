#pragma once

#include "harness/PanelPlayer.h"

namespace glimmer {

/// Plays the shoe design scene, which must be open.
class ShoePlayer : public PanelPlayer {
 public:
  enum class Category { Model = 1, ClipArt, Belt };

  explicit ShoePlayer(Game& game) : PanelPlayer(game, "Makeup_next.png", "Makeup_pre.png") {}

  static std::string tileOf(Category category, int item);

  void open(Category category);
  /// Finds the item's tile and taps it.
  void pick(Category category, int item);
  /// Taps the done button; after a save the hub is running.
  void save() { game_.tapOn("done.png"); }

  /// Makes a tinted pair with a clip-art and a belt, and saves it.
  void designAndSave(int model = 2, int clipArt = 3, int belt = 4);
};

}  // namespace glimmer
