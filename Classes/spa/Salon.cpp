/*
 * Builds the room that the treatments share and serves them its bursts, praise and paced rubbing
 * sounds.
 */
#include "spa/Salon.h"

#include "platform/core/Random.h"
#include "platform/scene/Actions.h"

namespace glimmer {

namespace {

constexpr float kBackgroundScaleY = 1.26f;
constexpr const char* kPraise[]{"terrific.mp3", "beautiful.mp3", "perfect.mp3", "awesome.mp3"};

}  // namespace

// Members are built in the order the header declares them. The rubbing must come after the
// background and the face, because its snapshot list points to both.
Salon::Salon(Node& sceneLayer)
    : stage(sceneLayer),
      particleLayer(ParticleSetup::create(stage)),
      background(createSprite(stage, "SV_Ipad.png", kDesignCentre)),
      tray(stage),
      waterDrops(stage),
      showerJet(stage),
      face(stage),
      rubbing(stage, {&background, &face.characterLayer}) {
  background.setScaleY(kBackgroundScaleY);
}

void Salon::burstAt(Vec2 point, float seconds) const {
  particleLayer.ResetParticle(ParticleSetup::Burst::Small, point, seconds);
}

void Salon::RandomVocal() { voice.say(chance().pick(kPraise)); }

/// The background does nothing else, so a delay run on it measures the pause.
void Salon::playRubbingSound(const std::string& file, float pause) {
  // A call during the pause is dropped, not queued, so a drag may call this on every movement.
  if (!background.idle()) return;
  toolSoundId = audio().play(file);
  background.run(delay(pause));
}

}  // namespace glimmer
