/*
 * Plays a sound and a particle effect some time after a scene asks for them, through one timer and
 * one remembered request.
 */
#include "common/ParticleSetup.h"

#include "platform/audio/Audio.h"
#include "platform/kit/Kit.h"

namespace glimmer {

namespace {

constexpr int kLayerZ = 100;
constexpr int kSmallBurstZ = 10000;
constexpr int kCompletionBurstZ = 9990;
constexpr Vec2 kTopCentre{384, 1024};

}  // namespace

ParticleSetup& ParticleSetup::create(Node& scene) { return scene.addChild(std::make_unique<ParticleSetup>(), kLayerZ); }

void ParticleSetup::ResetParticle(Burst burst, Vec2 position, float seconds) {
  // The timer reads these fields when it fires, not when it is scheduled, which is how a later
  // request replaces a pending one.
  burst_ = burst;
  burstPosition_ = position;
  scheduleOnce(&ParticleSetup::ResetTimer, seconds);
}

void ParticleSetup::ResetTimer() {
  if (burst_ == Burst::Small) {
    audio().play("particle 1.mp3");
    AddParticle(*this, "eventPartical1.plist", burstPosition_, kSmallBurstZ);
  } else {
    audio().play("particle.mp3");
    AddParticle(*this, "PhaseCompleteParticle.plist", kTopCentre, kCompletionBurstZ);
  }
}

}  // namespace glimmer
