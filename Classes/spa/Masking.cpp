/*
 * Drives the three rubbing tools from one table that gives each its mask, step, dot count and
 * offsets from the finger. Picking a tool up starts or resumes the rubbing, and each drag then
 * erases a stretch and counts at most one dot. The drag after the last needed dot finishes the
 * mask instead of drawing.
 */
#include "spa/Masking.h"

#include "platform/kit/Kit.h"

namespace glimmer {

namespace {

using enum SpaTool;

struct Rubber {
  SpaTool tool;
  MaskRubbing::Mask MaskRubbing::*mask;
  Step step;
  // There are 44 dots in all: the brushes may leave six uncovered, while the spray has to reach
  // every one.
  int dotsToCover;
  // From the finger.
  Vec2 strokeStart;
  Vec2 strokePoint;
  Vec2 countPoint;
  /// From the stroke.
  Vec2 brushOffset;
};

constexpr Rubber kRubbers[]{
    {RedBrush, &MaskRubbing::blueMask, Step::blueMaskApplied, 38, {-80, 65}, {-60, 110}, {-20, 92}, {20, -28}},
    {YellowBrush, &MaskRubbing::yellowMask, Step::yellowMaskApplied, 38, {-75, 95}, {-40, 115}, {-40, 82}, {10, 45}},
    {Spray, &MaskRubbing::sprayMask, Step::sprayDone, 44, {-75, 95}, {-40, 230}, {-40, 252}, {10, 45}},
};

constexpr Vec2 kNozzle{50, 230};
constexpr float kMistScaleX = -0.8f;
constexpr float kSpreadSoundPause = 1.1f;

}  // namespace

Masking::Masking(Salon& sharedSalon, ToolHand& toolHand) : Treatment(sharedSalon, toolHand) {
  AddParticle(salon.tray.inHand(Spray), "spray.plist", kNozzle, -1).setScaleX(kMistScaleX);
}

void Masking::pickUp(SpaTool tool, Vec2 finger) {
  const Rubber& rubber = rowFor(tool, kRubbers);
  hand.toolBegan(tool);
  salon.rubbing.begin(salon.rubbing.*rubber.mask, finger + rubber.strokeStart);
  if (tool == Spray) {
    sprayLoopId = audio().play("spray.mp3", Repeat::Loop);
  } else {
    salon.waterDrops.Hide_Water_Drops();
    // This pairing must agree with the table in Drying, where FirstTowel belongs to the blue mask
    // and SecondTowel to the yellow one.
    salon.tray.setUsable(tool == RedBrush ? FirstTowel : SecondTowel, false);
  }
}

void Masking::drag(SpaTool tool, Vec2 finger) {
  const Rubber& rubber = rowFor(tool, kRubbers);
  MaskRubbing& rubbing = salon.rubbing;
  salon.face.EyeClose();
  // Equality is enough because a drag adds at most one dot and this test comes before the next
  // count. With 38 needed, one drag counts the 38th and the following one finishes.
  if (rubbing.coveredDotCount() == rubber.dotsToCover && !rubbing.isComplete()) {
    finish(tool);
    return;
  }
  rubbing.Draw_Render(finger + rubber.strokePoint, rubber.brushOffset);
  if (rubbing.countDotAt(finger + rubber.countPoint)) {
    salon.playRubbingSound("Mask Spread.mp3", kSpreadSoundPause);
    (rubbing.*rubber.mask).beingApplied = true;
  }
}

void Masking::finish(SpaTool tool) {
  salon.rubbing.complete();
  hand.toolEnd();
  // Completing the mask and ending the tool happen every time; the rest is for the first time
  // only.
  if (!salon.progress.finish(rowFor(tool, kRubbers).step)) return;
  if (tool == Spray) salon.face.faceDots->setOpacity(0);
  salon.burstAt(tool == Spray ? salon.rubbing.sprayMask.sprite.position() : salon.faceArea().position());
  salon.RandomVocal();
}

/// A brush's mask waits for the shower, but the spray's mist is gone as soon as the spraying stops.
void Masking::putDown(SpaTool tool) {
  if (tool != Spray) return;
  salon.rubbing.takeOff();
  audio().stop(sprayLoopId);
}

}  // namespace glimmer
