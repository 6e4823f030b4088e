#pragma once

#include <memory>

#include "platform/scene/Layer.h"

namespace glimmer {

enum class Destination { Splash, Title, Hub, NecklaceDesign, Spa, ShoeDesign, Studio, Photo, DressUp };

enum class Transition { RoundFade, None };

/// Builds the destination's scene at once and changes to it. Ignored while another change is under way.
void navigateTo(Destination destination, Transition transition = Transition::RoundFade);

/// Cuts off all sound effects and fades to the hub.
void returnToHub();

/// The shell, which alone knows every scene, says at launch how they are made.
void setSceneFactory(std::unique_ptr<Scene> (*factory)(Destination));

}  // namespace glimmer
