#pragma once

#include <string>

#include "platform/scene/ParticleSystem.h"

namespace glimmer {

/// A quick bounce that ends at scale 1, whatever the node's scale was.
void TapEffect(Node& node);

void TapSound();

/// Adds a running particle system to `parent`.
ParticleSystem& AddParticle(Node& parent, const std::string& description, Vec2 position, int zOrder = 0);

}  // namespace glimmer
