/*
 * Moves the paint tools between three places: parked at the left, at rest beside the face, and in
 * the hand. The number of actions running on a sprite serves as its state, so an extra action on a
 * tool would change whether it can be caught.
 */
#include "studio/HandTools.h"

#include <utility>

#include "platform/scene/Actions.h"

namespace glimmer {

namespace {

constexpr Vec2 Move_Rest_Pos{123, 411};
constexpr Vec2 kParkedPos{-500, Move_Rest_Pos.y};
constexpr Vec2 kAboveFinger{0, 50};
constexpr float kSlideSeconds = 0.5f;
constexpr float kReturnSeconds = 0.3f;
constexpr float kPulseStep = 0.2f;
constexpr float kPulseScale = 1.2f;

void sendToRest(Sprite& tool, ActionPtr flight) {
  tool.stopActions();
  // The flight ends and the pulse does not, which brings the count down from two to one at rest.
  tool.run(std::move(flight));
  tool.run(forever(sequence(scaleTo(kPulseStep, kPulseScale), scaleTo(kPulseStep, 1))));
}

/// A tool that waits only pulses, and one that slides out only moves. One on its way to rest does both.
bool canBeCaught(const Sprite& tool) { return tool.actionCount() == 1; }

}  // namespace

HandTools::HandTools() {
  for (const StudioTool tool : kPaintTools) {
    Move_Object[tool] = &createSprite(*this, paintTool(tool)->startingToolPicture(), kParkedPos);
    Move_Object[tool]->setAnchor(paintTool(tool)->anchor);
  }
}

void HandTools::showColour(StudioTool tool, int item) {
  Move_Object.at(tool)->setPicture(paintTool(tool)->toolPicture(item));
}

bool HandTools::recall(StudioTool tool) {
  Sprite& sprite = *Move_Object.at(tool);
  // A parked tool has x at -500 and a resting one at 123, so the sign tells them apart.
  if (sprite.position().x >= 0) return false;
  sendToRest(sprite, eased(backIn, moveTo(kSlideSeconds, Move_Rest_Pos)));
  return true;
}

void HandTools::Hide_AllMove_Objects() {
  for (const auto& [tool, sprite] : Move_Object) {
    sprite->stopActions();
    sprite->run(eased(backOut, moveTo(kSlideSeconds, kParkedPos)));
  }
}

std::optional<StudioTool> HandTools::pickUp(Vec2 point) {
  if (holding()) return std::nullopt;
  // All tools share one resting place, so the first in enum order wins where two overlap.
  for (const auto& [tool, sprite] : Move_Object) {
    if (!sprite->hit(point) || !canBeCaught(*sprite)) continue;
    held_ = sprite;
    held_->stopActions();
    // The pulse may have been stopped anywhere between 1 and 1.2.
    held_->setScale(1);
    return tool;
  }
  return std::nullopt;
}

void HandTools::follow(Vec2 finger) { held_->setPosition(finger + kAboveFinger); }

void HandTools::release() { sendToRest(*std::exchange(held_, nullptr), moveTo(kReturnSeconds, Move_Rest_Pos)); }

}  // namespace glimmer
