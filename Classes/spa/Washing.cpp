/*
 * Washes a mask off while a shower is held over it. pickUp starts the water and a scheduled
 * update, drag moves the jet, and update thins the mask whenever the jet's box meets the target.
 * When the mask is gone, finish ends the work through toolEnd, which comes back to putDown and
 * stops the update.
 */
#include "spa/Washing.h"

#include "spa/HitDummy.h"

namespace glimmer {

namespace {

using enum SpaTool;

struct Wash {
  SpaTool tool;
  SpaTool towel;
  // A pointer to member, so one table row can name its mask before any MaskRubbing exists.
  MaskRubbing::Mask MaskRubbing::*mask;
  Step step;
  const char* line;
  /// Gives the size of the box that the water must reach.
  const char* targetPicture;
};

constexpr Wash kWashes[]{
    {FirstShower, FirstTowel, &MaskRubbing::blueMask, Step::blueMaskWashed, "hmm feeling fresh.mp3",
     "SV_yellowmask.png"},
    {SecondShower, SecondTowel, &MaskRubbing::yellowMask, Step::yellowMaskWashed, "HMM FEELING GOOD .mp3",
     "SV_bluemask.png"},
};

constexpr Vec2 kTargetPlace{388, 556};
constexpr float kTargetScale = 0.7f;

// Tests the shower sprite, which the tray carries at (-10, 150) from the finger: a finger at (560,
// 400) puts it at (550, 550), which counts.
bool sprinklesHerFace(Vec2 shower) { return shower.y >= 540 && shower.x >= 510 && shower.x <= 589; }

}  // namespace

Washing::Washing(Salon& sharedSalon, ToolHand& toolHand) : Treatment(sharedSalon, toolHand) {
  for (const Wash& wash : kWashes) {
    showerTargets[wash.tool] = createHitDummy(*this, wash.targetPicture, kTargetPlace, kTargetScale).boundingBox();
  }
}

void Washing::pickUp(SpaTool tool, Vec2 finger) {
  shower_ = tool;
  startShower(tool, finger);
  schedule(&Washing::update);
}

void Washing::drag(SpaTool tool, Vec2 finger) {
  salon.face.EyeClose();
  salon.showerJet.follow(finger);
  if (sprinklesHerFace(salon.tray.inHand(tool).position())) wetHerFace();
}

void Washing::putDown(SpaTool) {
  salon.showerJet.turnOff();
  unschedule(&Washing::update);
}

void Washing::update() {
  MaskRubbing::Mask& mask = salon.rubbing.*rowFor(shower_, kWashes).mask;
  if (!mask.beingApplied || !salon.showerJet.reaches(showerTargets.at(shower_))) return;

  // Read before thinning, so the update that takes the opacity to 0 doesn't finish; the next one
  // does.
  const bool washedOff = mask.sprite.opacity() == 0;
  if (shower_ == FirstShower && salon.progress.done(Step::blueMaskApplied)) {
    Sprite& dirt = *salon.face.dirtMask;
    dirt.setOpacity(washedOff ? 0 : dirt.opacity() - 1);
  }
  if (washedOff) {
    finish();
  } else {
    salon.rubbing.thin(mask);
  }
}

void Washing::finish() {
  const Wash& wash = rowFor(shower_, kWashes);
  // A mask that was not fully applied still washes off and frees the towel, but earns no step or
  // praise. This must be asked before takeOff.
  if (salon.rubbing.isComplete() && salon.progress.finish(wash.step)) {
    salon.burstAt((salon.rubbing.*wash.mask).sprite.position());
    salon.RandomVocal();
    salon.voice.say(wash.line);
  }
  salon.rubbing.takeOff();
  wetHerFace();
  hand.toolEnd();
}

void Washing::wetHerFace() {
  salon.waterDrops.Show_Water_Drops();
  salon.tray.setUsable(rowFor(shower_, kWashes).towel, true);
}

}  // namespace glimmer
