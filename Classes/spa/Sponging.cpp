/*
 * Counts the moves a sponge makes on her face and completes its step when enough have come in a
 * row, with a puff of particles following the finger meanwhile.
 */
#include "spa/Sponging.h"

#include "platform/kit/Kit.h"
#include "spa/HitDummy.h"

namespace glimmer {

namespace {

constexpr Vec2 kGlowFromFinger{50, 148};
constexpr Vec2 kPowderFromFinger{-50, 95.2f};
// Just behind the sponges, which the tray holds at 28.
constexpr int kPuffZ = 27;
constexpr int kMovesNeeded = 130;

}  // namespace

Sponging::Sponging(Salon& sharedSalon, ToolHand& toolHand)
    : Treatment(sharedSalon, toolHand),
      glowParticle(AddParticle(salon.stage, "velvi_android.plist", kParked, kPuffZ)),
      powderParticle(AddParticle(salon.stage, "velvi_android_powder.plist", kParked, kPuffZ)) {}

void Sponging::pickUp(SpaTool tool, Vec2) {
  movesOnFace_ = 0;
  salon.loopToolSound("Powder sponge.mp3");
  hand.toolBegan(tool);
}

void Sponging::drag(SpaTool tool, Vec2 finger) {
  puffOf(tool).setPosition(finger + (tool == SpaTool::GlowSponge ? kGlowFromFinger : kPowderFromFinger));
  if (!meet(salon.tray.inHand(tool), salon.faceArea())) {
    // Leaving the face starts the count afresh: 129 moves, one move off it and 129 more finish
    // nothing.
    movesOnFace_ = 0;
    return;
  }
  salon.face.EyeClose();
  if (++movesOnFace_ == kMovesNeeded) finish(tool);
}

void Sponging::putDown(SpaTool tool) { puffOf(tool).setPosition(kParked); }

void Sponging::finish(SpaTool tool) {
  // Sends the tool home first, which parks the puff through putDown, so this happens even when
  // progress.finish returns false and the praise is skipped.
  hand.toolEnd();
  const bool glow = tool == SpaTool::GlowSponge;
  if (!salon.progress.finish(glow ? Step::glowSpongeDone : Step::shinerSpongeDone)) return;
  salon.burstAt(kDesignCentre);
  if (glow) {
    salon.face.faceDots->setOpacity(0);
    salon.voice.say("WOW MY FACE IS GLOWING .mp3");
  } else {
    salon.voice.sayAlongside("awesome.mp3");
  }
}

}  // namespace glimmer
