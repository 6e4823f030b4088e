/*
 * Declares the factory that turns a destination into a new scene.
 */
#pragma once

#include "common/Navigation.h"

namespace glimmer {

std::unique_ptr<Scene> sceneFor(Destination destination);

}  // namespace glimmer
