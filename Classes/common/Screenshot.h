#pragma once

#include "platform/scene/Node.h"

namespace glimmer {

/// Saves a picture of the scene's layer, without its buttons, for the host to share or to put in the gallery.
/// After a failure, which is logged, the file holds an older picture and must not be handed out.
[[nodiscard]] bool saveScreenshot(const Node& sceneLayer, const std::vector<Node*>& buttons);

}  // namespace glimmer
