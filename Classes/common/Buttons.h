#pragma once

#include "platform/scene/Node.h"

namespace glimmer {

// Sprites that serve as buttons carry their state in their opacity, and react only at kOpaque.
inline constexpr int kBusy = 254;
inline constexpr int kGreyedOut = 150;

inline bool ready(const Node& button) { return button.opacity() == kOpaque; }

/// The button dips and is busy for two seconds.
void pressButton(Node& button);

/// Cuts off all sound effects, presses the button and fades to the hub.
void goHomeBy(Node& homeButton);

/// The node swells by a tenth and comes back to the scale that it has now, taking `seconds` each way.
ActionPtr swell(const Node& node, float seconds);

/// How a tapped tile, arrow or category button shakes.
ActionId jiggle(Node& node);

/// What a chosen tile does until another is chosen.
ActionPtr wobble();

}  // namespace glimmer
