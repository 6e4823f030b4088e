#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/scene/Action.h"
#include "platform/scene/Easing.h"

namespace glimmer {

// Each step reads its start value when it begins, on every repeat. Angles are degrees, clockwise.

ActionPtr delay(float seconds);
ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr moveBy(float seconds, Vec2 offset);
ActionPtr scaleTo(float seconds, Vec2 scale);
ActionPtr scaleTo(float seconds, float scale);
/// Turns by the shorter arc.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);
ActionPtr fadeTo(float seconds, int opacity);
/// One hop that lands where it began.
ActionPtr jump(float seconds, float height);

/// Takes no time.
ActionPtr instantly(std::function<void(Node&)> change);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

ActionPtr eased(Easing easing, ActionPtr action);
/// The action must take some time.
ActionPtr forever(ActionPtr action);
/// One after the other; time left over from a step goes to the next.
ActionPtr sequence(std::vector<ActionPtr> steps);
/// Side by side, for as long as the longer one takes.
ActionPtr together(ActionPtr first, ActionPtr second);

template <class... More>
ActionPtr sequence(ActionPtr first, More... more) {
  std::vector<ActionPtr> steps;
  steps.push_back(std::move(first));
  (steps.push_back(std::move(more)), ...);
  return sequence(std::move(steps));
}

}  // namespace glimmer
