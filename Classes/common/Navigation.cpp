/*
 * Changes scenes through a factory function that is handed in at launch, so this code needs to
 * know no scene class. The factory starts as null and has to be set before the first navigateTo().
 */
#include "common/Navigation.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Director.h"

namespace glimmer {

namespace {

constexpr float kRoundFadeSeconds = 1;

std::unique_ptr<Scene> (*sceneFactory)(Destination) = nullptr;

}  // namespace

void navigateTo(Destination destination, Transition transition) {
  director().replaceScene([=] { return sceneFactory(destination); },
                          transition == Transition::RoundFade ? std::optional(kRoundFadeSeconds) : std::nullopt);
}

void returnToHub() {
  audio().stopAllEffects();
  navigateTo(Destination::Hub);
}

void setSceneFactory(std::unique_ptr<Scene> (*factory)(Destination)) { sceneFactory = factory; }

}  // namespace glimmer
