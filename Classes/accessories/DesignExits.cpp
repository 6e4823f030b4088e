/*
 * Answers a press of done with sound and movement, and stores the finished pictures; the hub opens
 * only when the save reports success, so a failed save leaves the scene running.
 */
#include "accessories/DesignExits.h"

#include "common/Navigation.h"
#include "platform/audio/Audio.h"
#include "platform/graphics/TextureCache.h"
#include "platform/kit/Kit.h"
#include "platform/scene/Actions.h"

namespace glimmer {

void acknowledgeDone(Node& doneButton) {
  audio().stopAllEffects();
  TapSound();
  doneButton.run(sequence(scaleTo(0.5f, 0.9f), scaleTo(0.3f, 1)));
}

void saveAndLeave(const SavedDesigns& designs, const std::vector<Image>& parts) {
  textures().clear();
  if (designs.save(parts)) navigateTo(Destination::Hub, Transition::None);
}

}  // namespace glimmer
