#pragma once

#include <string>

#include "accessories/NecklaceTool.h"
#include "harness/Game.h"

namespace glimmer {

/// Plays the necklace design scene by touches alone. Each move waits until the scene is ready for the next.
class NecklacePlayer {
 public:
  // Points of the scene's layer, with the slots counted from the pendant upwards.
  static constexpr Vec2 kLeftSlots[]{{303, 464}, {255, 529}, {220, 620}};
  static constexpr Vec2 kRightSlots[]{{480, 460}, {535, 529}, {560, 619}};
  static constexpr Vec2 kLeftSide{250, 600};
  static constexpr Vec2 kRightSide{540, 600};
  static constexpr Vec2 kOffTheChain{720, 800};

  /// Where a point of the scene's squeezed layer is on the screen.
  static Vec2 onScreen(Vec2 layerPoint);

  explicit NecklacePlayer(Game& game) : game_(game) {}

  void chooseTool(NecklaceTool tool);
  /// Brings the item's thumbnail into view and returns where it is on the screen.
  Vec2 find(NecklaceTool tool, int item);

  void pickChain(int chain) { pick(NecklaceTool::Chains, chain); }
  void pickPendant(int pendant) { pick(NecklaceTool::Pendants, pendant); }
  /// Drags a stone or a decoration to a point of the layer. A stone that finds a place opens the gem popup.
  void drop(NecklaceTool tool, int item, Vec2 layerPoint);
  /// The popup must be on its first page.
  void pickGem(int gem);
  void closePopup();
  /// Places a stone, gives it a gem and closes the popup.
  void addStone(int stone, int gem, Vec2 side);
  void addDecoration(int decoration, Vec2 slot) { drop(NecklaceTool::Decorations, decoration, slot); }
  void dragSlot(Vec2 slot, Vec2 layerPoint);

  /// A whole necklace, with stones, gems and decorations on both sides.
  void design(int chain = 3, int pendant = 2);
  /// Presses the done button, which leads to the hub.
  void save() { game_.tapOn("done.png"); }

 private:
  void pick(NecklaceTool tool, int item);
  void pageForwardTo(int item, const std::string& nextArrow);
  void waitForSounds();

  Game& game_;
};

}  // namespace glimmer
