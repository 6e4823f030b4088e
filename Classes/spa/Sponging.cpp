#include "spa/Sponging.h"

#include "platform/kit/Kit.h"
#include "spa/HitDummy.h"

namespace glimmer {

namespace {

struct Sponge {
  Tool tool;
  Step step;
  const char* puff;
  Vec2 puffFromFinger;
};

constexpr Sponge kSponges[]{
    {Tool::GlowSponge, Step::glowSpongeDone, "velvi_android.plist", {50, 148}},
    {Tool::ShinerSponge, Step::shinerSpongeDone, "velvi_android_powder.plist", {-50, 95.2f}},
};

constexpr int kPuffZ = 27;
constexpr int kMovesNeeded = 130;

}  // namespace

Sponging::Sponging(Salon& sharedSalon, ToolHand& toolHand) : Treatment(sharedSalon, toolHand) {
  for (const Sponge& sponge : kSponges) puffs_[sponge.tool] = &AddParticle(salon.stage, sponge.puff, kParked, kPuffZ);
}

void Sponging::pickUp(Tool tool, Vec2) {
  movesOnFace_ = 0;
  salon.loopToolSound("Powder sponge.mp3");
  hand.toolBegan(tool);
}

void Sponging::drag(Tool tool, Vec2 finger) {
  puffs_.at(tool)->setPosition(finger + rowFor(tool, kSponges).puffFromFinger);
  if (!meet(salon.tray.inHand(tool), salon.faceArea())) {
    movesOnFace_ = 0;
    return;
  }
  salon.face.EyeClose();
  if (++movesOnFace_ == kMovesNeeded) finish(tool);
}

void Sponging::putDown(Tool tool) { puffs_.at(tool)->setPosition(kParked); }

void Sponging::finish(Tool tool) {
  hand.toolEnd();
  if (!salon.progress.finish(rowFor(tool, kSponges).step)) return;
  salon.burstAt(kDesignCentre);
  if (tool == Tool::GlowSponge) {
    salon.face.faceDots->setOpacity(0);
    salon.voice.say("WOW MY FACE IS GLOWING .mp3");
  } else {
    salon.voice.sayAlongside("awesome.mp3");
  }
}

}  // namespace glimmer
