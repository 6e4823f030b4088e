/*
 * Lets two slices be dragged onto her eyes and rinsed off again with the shower. A slice settles
 * by itself as soon as its box meets the target of a free eye, and the hand then lets go of it.
 * The two eye fields record which slice lies where, and laying, rinsing and recognising a pair all
 * depend on them. Water on one laid slice removes both and frees both eyes.
 */
#include "spa/Cucumbers.h"

#include "platform/scene/Actions.h"

namespace glimmer {

namespace {

using enum SpaTool;

/// Its boxes go by their lower-left corners.
struct Slice {
  SpaTool tool;
  /// The slice settles on an eye when it meets that eye's target.
  Vec2 leftTarget;
  Vec2 rightTarget;
  /// Water on either of these rinses it off, whichever eye it lies on.
  Vec2 rinseSpots[2];
  Vec2 pairBurst;
};

constexpr Slice kSlices[]{
    {LeftCucumber, {312, 491}, {489, 491}, {{312, 623}, {489, 500}}, {384, 623}},
    {RightCucumber, {312, 491}, {486, 491}, {{312, 500}, {489, 500}}, {384, 512}},
};

constexpr Vec2 kTargetSize{10, 10};
constexpr Vec2 kRinseSpotSize{10, 50};
constexpr Vec2 kOnLeftEye{287, 440};
constexpr Vec2 kOnRightEye{470, 440};
constexpr Vec2 kRinsedBurst{389, 543};

constexpr float kSettleSeconds = 0.2f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kBelowScreen = -101;
constexpr float kBackOnPlateSeconds = 0.3f;

}  // namespace

void Cucumbers::pickUp(SpaTool tool, Vec2 finger) {
  if (tool == CucumberShower) {
    startShower(tool, finger);
    return;
  }
  audio().play("Cucumber pick out.mp3");
  hand.toolBegan(tool);
  salon.tray.inHand(tool).setFlippedX(tool == LeftCucumber);
}

void Cucumbers::drag(SpaTool tool, Vec2 finger) {
  if (tool == CucumberShower) {
    rinse(finger);
  } else {
    offerToEyes(tool);
  }
}

void Cucumbers::putDown(SpaTool tool) {
  if (tool == CucumberShower) salon.showerJet.turnOff();
}

void Cucumbers::offerToEyes(SpaTool slice) {
  const Rect box = salon.tray.inHand(slice).boundingBox();
  const Slice& row = rowFor(slice, kSlices);
  // The left eye is tried first, so a slice that meets both targets goes there, and a taken eye is
  // passed over. For either slice the left target spans x 312 to 322 and y 491 to 501.
  if (leftEyeCucumber == None && box.intersects({row.leftTarget, kTargetSize})) {
    leftEyeCucumber = slice;
    lay(slice, kOnLeftEye);
  } else if (rightEyeCucumber == None && box.intersects({row.rightTarget, kTargetSize})) {
    rightEyeCucumber = slice;
    lay(slice, kOnRightEye);
  }
}

void Cucumbers::lay(SpaTool slice, Vec2 place) {
  Sprite& sprite = salon.tray.inHand(slice);
  sprite.setZOrder(sprite.zOrder() - 1);
  sprite.run(moveTo(kSettleSeconds, place));
  audio().play("Cucumber put.mp3");
  hand.letGo();
  salon.face.setEyesCovered(true);
  salon.face.EyeClose();

  // The step is recorded only when both eyes are taken, because finish is not reached otherwise.
  // The burst comes from the row of the slice laid second: (384, 512) if that was RightCucumber.
  if (bothLaid() && salon.progress.finish(Step::cucumbersPlaced)) {
    salon.burstAt(rowFor(slice, kSlices).pairBurst);
    salon.RandomVocal();
  }
}

void Cucumbers::rinse(Vec2 finger) {
  salon.showerJet.follow(finger);
  salon.face.EyeClose();
  const auto wet = [this](Vec2 spot) { return salon.showerJet.reaches({spot, kRinseSpotSize}); };
  const auto hit = [&](const Slice& slice) {
    return liesOnAnEye(slice.tool) && std::ranges::any_of(slice.rinseSpots, wet);
  };
  if (std::ranges::none_of(kSlices, hit)) return;

  // Must be worked out before Remove_Cucumber, which empties both eye fields and would make
  // bothLaid false. Rinsing off a single slice leaves the step open, so a pair can still earn it
  // later.
  const bool firstPair = bothLaid() && salon.progress.finish(Step::cucumbersRemoved);
  audio().play("Cucumber pick out.mp3");
  Remove_Cucumber();
  hand.toolEnd();
  if (firstPair) {
    salon.burstAt(kRinsedBurst);
    salon.RandomVocal();
  }
}

void Cucumbers::Remove_Cucumber() {
  // Both slices are sent away even if only one lay on an eye. Each keeps its x and slides straight
  // down.
  for (const Slice& slice : kSlices) {
    Sprite& sprite = salon.tray.inHand(slice.tool);
    sprite.setFlippedX(false);
    sprite.run(moveTo(kSlideSeconds, {sprite.position().x, kBelowScreen}));
    salon.tray.putBack(slice.tool, kBackOnPlateSeconds);
  }
  uncoverEyes();
}

void Cucumbers::discard() {
  for (const Slice& slice : kSlices) salon.tray.putAway(slice.tool);
  uncoverEyes();
}

void Cucumbers::uncoverEyes() {
  leftEyeCucumber = rightEyeCucumber = None;
  salon.face.setEyesCovered(false);
}

}  // namespace glimmer
