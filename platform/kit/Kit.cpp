/*
 * Small helpers for tap feedback and particles.
 */
#include "platform/kit/Kit.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Actions.h"

namespace glimmer {

// The easing spans both steps. Where it overshoots to 1.1, the second step is at 1.2 of its way
// and the scale at 0.98.
void TapEffect(Node& node) { node.run(eased(backOut, sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1)))); }

void TapSound() { audio().play("Other button.mp3"); }

ParticleSystem& AddParticle(Node& parent, const std::string& description, Vec2 position, int zOrder) {
  ParticleSystem& system = parent.addChild(std::make_unique<ParticleSystem>(description), zOrder);
  system.setPosition(position);
  return system;
}

}  // namespace glimmer
