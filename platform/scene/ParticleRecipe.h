#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/Texture.h"

namespace glimmer {

/// What a particle description file says. Lengths are points, times seconds, angles degrees.
struct ParticleRecipe {
  /// Each particle draws its own value from between the two.
  struct Range {
    float low = 0;
    float high = 0;
  };

  /// A file that is missing or damaged is logged, and gives a recipe that emits nothing.
  static ParticleRecipe load(const std::string& name);

  /// A strip of square frames, of which each particle picks one.
  std::shared_ptr<const Texture> texture;
  std::vector<glm::vec3> colours;

  /// How long emission lasts; without it, for ever.
  std::optional<float> duration;
  float rate = 0;
  /// Particles that come at once at the start.
  float burst = 0;

  Vec2 gravity{};
  float drag = 0;
  float sway = 0;
  /// Fractions of a particle's life.
  float fadeIn = 0;
  float fadeOut = 0;

  Range life;
  Range x;
  Range y;
  /// 0 is to the right, 90 is up.
  Range angle;
  Range speed;
  Range startSize;
  std::optional<Range> endSize;
  Range rotation;
  Range spin;
};

}  // namespace glimmer
