/*
 * Holds the one state object that the scenes share, and puts its look and makeup choices back to
 * zero.
 */
#include "common/GameState.h"

namespace glimmer {

GameState state;

void GameState::resetLook() {
  HairFlag = EyeBallFlag = DressFlag = muflerFlag = ShoesFlag = NecklessFlag = ClipArtFlag = 0;
  HairFlagcolor = DressFlagcolor = shoes_store = TiaraFlagColor = 0;
  Selected_Lipstick = Selected_Blush = Selected_EyeShadow = Selected_EyeLash = 0;
  isMakeupMaintain = false;
}

}  // namespace glimmer
