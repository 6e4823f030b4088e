/*
 * Lays a patch under each eye and, once both are there, peels them off together with the dark
 * circles. Dragging into a landing area lays the patch at once and notes it in laid_. Each laying
 * schedules the same callback, which acts only when that set is full. Afterwards the set is
 * emptied, so the patches can be used for another round.
 */
#include "spa/EyePatches.h"

#include "platform/scene/Actions.h"

namespace glimmer {

namespace {

struct Patch {
  SpaTool tool;
  Step step;
  /// The patch lands as soon as the finger is in here.
  Rect landingArea;
  Vec2 underEye;
  const char* laidPicture;
  Vec2 exit;
};

constexpr Patch kPatches[]{
    {SpaTool::LeftPatch,
     Step::leftPatchDone,
     {{208, 358}, {130, 77.2f}},
     {298, 414},
     "SV_rightEyeCream.png",
     {-1500, 466}},
    {SpaTool::RightPatch,
     Step::rightPatchDone,
     {{406, 358}, {130, 77.2f}},
     {459, 415},
     "SV_leftEyeCream.png",
     {1500, 465}},
};

constexpr int kUnderLashesZ = 20;
constexpr int kFlyingZ = 30;
constexpr float kSoakSeconds = 1;
constexpr float kSoakLock = 1.1f;
constexpr float kPeelSeconds = 0.3f;
constexpr float kBurstDelay = 0.2f;

}  // namespace

void EyePatches::pickUp(SpaTool tool, Vec2) {
  salon.face.EyeClose();
  hand.toolBegan(tool);
}

void EyePatches::drag(SpaTool tool, Vec2 finger) {
  if (rowFor(tool, kPatches).landingArea.contains(finger)) lay(tool);
}

void EyePatches::lay(SpaTool tool) {
  const Patch& patch = rowFor(tool, kPatches);
  Sprite& sprite = salon.tray.inHand(tool);
  sprite.setZOrder(kUnderLashesZ);
  sprite.setPosition(patch.underEye);
  sprite.setPicture(patch.laidPicture);
  audio().play("dark circle tape apply.mp3");
  laid_.insert(tool);
  salon.face.setEyesCovered(true);

  hand.letGo();
  hand.ShowOnShare();
  // The lock lasts 1.1 seconds and the soak 1, so the callback is due while input is still locked.
  hand.lockInput(kSoakLock);
  scheduleOnce(&EyePatches::tool22_complete, kSoakSeconds);
}

void EyePatches::tool21_complete() {
  peelOff(SpaTool::LeftPatch);
  salon.face.darkCircles->setVisible(false);
}

void EyePatches::tool22_complete() {
  // After the first patch the set holds 1 of 2 and nothing happens; the second patch's callback
  // finds 2 and goes on. A discard in between empties the set, which also stops here.
  if (laid_.size() < std::size(kPatches)) return;
  // Read before peelOff finishes the step, or the first round would look like a repeat and get
  // neither burst nor spoken line.
  const bool darkCirclesDone = salon.progress.done(Step::rightPatchDone);
  tool21_complete();
  peelOff(SpaTool::RightPatch);
  uncoverEyes();
  salon.face.EyeOpen();
  salon.voice.stop();
  if (darkCirclesDone) return;
  salon.burstAt(kDesignCentre, kBurstDelay);
  salon.voice.say("dark circles are gone.mp3");
}

void EyePatches::peelOff(SpaTool tool) {
  const Patch& patch = rowFor(tool, kPatches);
  audio().play("dark circle Remove.mp3");
  // Recorded on peeling rather than on laying, so a single patch earns no step.
  salon.progress.finish(patch.step);
  salon.tray.inHand(tool).setZOrder(kFlyingZ);
  salon.tray.inHand(tool).run(moveTo(kPeelSeconds, patch.exit));
  salon.tray.putBack(tool, kPeelSeconds);
}

void EyePatches::discard() {
  for (const Patch& patch : kPatches) salon.tray.putAway(patch.tool);
  uncoverEyes();
}

void EyePatches::uncoverEyes() {
  laid_.clear();
  salon.face.setEyesCovered(false);
}

}  // namespace glimmer
