#pragma once

#include <vector>

#include "common/SavedDesigns.h"
#include "platform/scene/Node.h"

namespace glimmer {

// The two buttons by which either design scene is left for the hub.

void leaveWithoutSaving(Node& homeButton);

/// The done button's sound and dip.
void acknowledgeDone(Node& doneButton);

/// After a failure the player stays, with the design as it is, and can try again.
void saveAndLeave(const SavedDesigns& designs, const std::vector<Image>& parts);

}  // namespace glimmer
