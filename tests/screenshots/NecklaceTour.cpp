/*
 * Pictures the necklace scene through choosing a chain, hanging a pendant, placing a stone and
 * changing its gem, up to the finished design.
 */
#include "Album.h"
#include "harness/NecklacePlayer.h"

namespace glimmer {

namespace {

void tourNecklace(Game& game, Album& album) {
  NecklacePlayer player(game);
  game.open(Destination::NecklaceDesign);
  album.snap("necklace-opening");
  player.pickChain(2);
  game.tap(player.find(NecklaceTool::Pendants, 9));
  game.wait(0.3s);
  album.snap("necklace-pendant");
  game.press(player.find(NecklaceTool::Stones, 3));
  // The finger stays down until the lift below, so that the picture catches the stone while it is
  // still being carried.
  game.stroke({NecklacePlayer::onScreen(NecklacePlayer::kLeftSide)});
  album.snap("necklace-stone-in-hand");
  game.lift();
  player.pickGem(3);
  album.snap("necklace-gem-popup");
  player.closePopup();
  // Drags the first left slot off the chain before the design is completed.
  player.dragSlot(NecklacePlayer::kLeftSlots[0], NecklacePlayer::kOffTheChain);
  player.design();
  player.chooseTool(NecklaceTool::Decorations);
  album.snap("necklace-finished");
}

const bool kEntered = Album::addTour("necklace", tourNecklace);

}  // namespace

}  // namespace glimmer
