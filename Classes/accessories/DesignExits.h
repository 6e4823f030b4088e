#pragma once

#include <vector>

#include "common/SavedDesigns.h"
#include "platform/scene/Node.h"

namespace glimmer {

// How either design scene is left for the hub with its work saved.

/// The done button's sound and dip.
void acknowledgeDone(Node& doneButton);

/// After a failure the player stays, with the design as it is, and can try again.
void saveAndLeave(const SavedDesigns& designs, const std::vector<Image>& parts);

}  // namespace glimmer
