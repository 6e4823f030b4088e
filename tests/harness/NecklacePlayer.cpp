/*
 * Turns moves in the necklace scene into taps and drags on pictures found by name. Picks and drops
 * go through find, which switches tool and pages only when the thumbnail is out of view, and they
 * end by stepping the game until the scene is idle. Taps in the gem popup and on the paging arrows
 * wait a fixed time instead.
 */
#include "harness/NecklacePlayer.h"

#include "accessories/PendleView.h"

namespace glimmer {

namespace {

constexpr auto kTapLock = 0.5s;
constexpr auto kLongestLock = 1s;

}  // namespace

Vec2 NecklacePlayer::onScreen(Vec2 layerPoint) {
  return kDesignCentre + (layerPoint - kDesignCentre) * Vec2(1, kTrueScaleY);
}

void NecklacePlayer::chooseTool(NecklaceTool tool) {
  game_.tapOn(fmt::format("view4menu{}.png", static_cast<int>(tool)));
  waitForSounds();
}

Vec2 NecklacePlayer::find(NecklaceTool tool, int item) {
  const std::string thumb = thumbPicture(tool, item);
  if (!game_.shows(thumb)) {
    chooseTool(tool);
    // The taps are counted from the first page, so this is right only if choosing the tool shows
    // that page.
    pageForwardTo(item, "Makeup_next.png");
  }
  return Game::centreOf(game_.sprite(thumb));
}

void NecklacePlayer::pick(NecklaceTool tool, int item) {
  game_.tap(find(tool, item));
  waitForSounds();
}

void NecklacePlayer::drop(NecklaceTool tool, int item, Vec2 layerPoint) {
  game_.drag(find(tool, item), {onScreen(layerPoint)});
  game_.wait(kLongestLock);
  waitForSounds();
}

void NecklacePlayer::pickGem(int gem) {
  pageForwardTo(gem, "popup_Next_Button.png");
  game_.tapOn(gemPicture(gem));
  game_.wait(kTapLock);
}

void NecklacePlayer::closePopup() {
  game_.tapOn("pendal_Right.png");
  game_.wait(kTapLock);
}

void NecklacePlayer::addStone(int stone, int gem, Vec2 side) {
  drop(NecklaceTool::Stones, stone, side);
  pickGem(gem);
  closePopup();
}

void NecklacePlayer::dragSlot(Vec2 slot, Vec2 layerPoint) { game_.drag(onScreen(slot), {onScreen(layerPoint)}); }

void NecklacePlayer::design(int chain, int pendant) {
  pickChain(chain);
  pickPendant(pendant);
  addStone(1, 2, kLeftSide);
  addStone(1, 2, kRightSide);
  addDecoration(3, kLeftSlots[1]);
  addDecoration(3, kRightSlots[1]);
  addStone(6, 7, kLeftSide);
  addStone(6, 7, kRightSide);
}

void NecklacePlayer::pageForwardTo(int item, const std::string& nextArrow) {
  // Items count from 1, so the first kColumns of them need no tap and the next kColumns need one.
  for (int page = 0; page < (item - 1) / ThumbPager::kColumns; ++page) {
    game_.tapOn(nextArrow);
    game_.wait(kTapLock);
  }
}

void NecklacePlayer::waitForSounds() {
  while (!game_.scene<PendleView>()->idle()) game_.step();
}

}  // namespace glimmer
