/*
 * Wipes the water drops away with a towel and ends the tool's turn once none is left. Each drag
 * tests two patches set off from the finger, one for the rubbing sound and one for the wiping.
 * Finishing hides the drops and makes both towels unusable.
 */
#include "spa/Drying.h"

namespace glimmer {

namespace {

struct Towel {
  SpaTool tool;
  MaskRubbing::Mask MaskRubbing::*mask;
  /// Drying her counts only once this has been done.
  Step after;
  Step step;
  bool alwaysPraised;
};

constexpr Towel kTowels[]{
    {SpaTool::FirstTowel, &MaskRubbing::blueMask, Step::blueMaskApplied, Step::firstTowelDone, false},
    {SpaTool::SecondTowel, &MaskRubbing::yellowMask, Step::yellowMaskApplied, Step::secondTowelDone, true},
};

// Two patches of the cloth, by their lower-left corners from the finger.
constexpr Vec2 kPatchSize{35, 35};
constexpr Vec2 kSoundingPatch{0, 50};
constexpr Vec2 kWipingPatch{0, 150};

constexpr float kRubSoundPause = 2;

}  // namespace

void Drying::drag(SpaTool tool, Vec2 finger) {
  salon.face.EyeClose();
  Towel_Tool(finger);
  if (salon.waterDrops.allWiped()) finish(tool);
}

void Drying::Towel_Tool(Vec2 finger) {
  if (salon.faceArea().boundingBox().intersects({finger + kSoundingPatch, kPatchSize})) {
    salon.playRubbingSound("towel RUB.mp3", kRubSoundPause);
  }
  salon.waterDrops.wipe({finger + kWipingPatch, kPatchSize});
}

void Drying::finish(SpaTool tool) {
  const Towel& towel = rowFor(tool, kTowels);
  // The order of the two tests matters: finish is not called while the mask step is open, so
  // drying her too early does not use up the towel's step. SecondTowel still earns praise then,
  // but no burst.
  const bool firstTime = salon.progress.done(towel.after) && salon.progress.finish(towel.step);
  if (firstTime) salon.burstAt((salon.rubbing.*towel.mask).sprite.position());
  if (firstTime || towel.alwaysPraised) salon.RandomVocal();
  salon.face.EyeOpen();
  hand.toolEnd();
  discard();
}

void Drying::discard() {
  salon.waterDrops.Hide_Water_Drops();
  for (const Towel& towel : kTowels) salon.tray.setUsable(towel.tool, false);
}

}  // namespace glimmer
