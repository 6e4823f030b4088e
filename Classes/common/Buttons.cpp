/*
 * Gives buttons and tiles their shared reactions to a tap, with a button's opacity doubling as its
 * lock.
 */
#include "common/Buttons.h"

#include "common/GameState.h"
#include "common/Navigation.h"
#include "platform/audio/Audio.h"
#include "platform/kit/Kit.h"
#include "platform/kit/MyEffect.h"
#include "platform/scene/Actions.h"

namespace glimmer {

namespace {

constexpr float kBusySeconds = 2;
constexpr float kPressSeconds = 0.2f;
constexpr float kScaleStep = 0.1f;
constexpr float kJiggleStep = 0.1f;
constexpr float kWobbleStep = 0.3f;
constexpr float kWobbleAngle = 5;

}  // namespace

void pressButton(Node& button) {
  button.setOpacity(kBusy);
  // The fade takes no time: after the delay it puts back kOpaque at a stroke, and ready() accepts
  // the button again.
  button.run(sequence(delay(kBusySeconds), fadeTo(0, kOpaque)));
  // The dip starts from the present scale but ends at a fixed one, so a button with another
  // resting scale would not get it back.
  button.run(sequence(scaleTo(kPressSeconds, button.scale() - kScaleStep), scaleTo(kPressSeconds, {1, BtnScaleY})));
}

void goHomeBy(Node& homeButton) {
  audio().stopAllEffects();
  // Comes after the cut-off, which would silence the tap too.
  TapSound();
  pressButton(homeButton);
  navigateTo(Destination::Hub);
}

ActionPtr swell(const Node& node, float seconds) {
  return sequence(scaleTo(seconds, node.scale() + kScaleStep), scaleTo(seconds, node.scale()));
}

ActionId jiggle(Node& node) { return MyEffect::ShakingJelly(node, kJiggleStep, kJiggleStep); }

ActionPtr wobble() {
  return forever(sequence(rotateTo(kWobbleStep, -kWobbleAngle), rotateTo(kWobbleStep, kWobbleAngle)));
}

}  // namespace glimmer
