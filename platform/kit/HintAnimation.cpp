/*
 * Runs endless scaling and rocking actions on nodes, and ends them by stopping all of the node's
 * actions.
 */
#include "platform/kit/HintAnimation.h"

#include "platform/scene/Actions.h"

namespace glimmer {

namespace {

constexpr float kRockAngle = 5;
constexpr float kRockSeconds = 0.4f;
constexpr float kPulseScale = 0.75f;
constexpr float kPulseSeconds = 0.45f;

}  // namespace

HintAnimation::HintAnimation(const std::string& markPicture) : mark_(createSprite(*this, markPicture, kParked)) {}

void HintAnimation::RoundHint_small(Vec2 point, float seconds) {
  // Clears the previous hint's actions, which would otherwise run alongside the new ones.
  HideRoundHint();
  mark_.run(sequence(delay(seconds), moveTo(0, point)));
  // Runs beside the delayed move, so the mark already pulses where it is parked.
  mark_.run(forever(sequence(scaleTo(kPulseSeconds, kPulseScale), scaleTo(kPulseSeconds, 1))));
}

void HintAnimation::HideRoundHint() {
  mark_.stopActions();
  mark_.setPosition(kParked);
}

void HintAnimation::setRotateEffect(Node& node) {
  node.run(forever(sequence(rotateTo(kRockSeconds, kRockAngle), rotateTo(kRockSeconds, -kRockAngle))));
}

void HintAnimation::stopRotateEffect(Node& node) {
  node.stopActions();
  node.setRotation(0);
}

}  // namespace glimmer
