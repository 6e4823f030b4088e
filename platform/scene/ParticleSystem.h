#pragma once

#include <string>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/ParticleRecipe.h"

namespace glimmer {

/// An emitter, running from the start. Its particles stay where they were born when it moves.
class ParticleSystem : public Node {
 public:
  explicit ParticleSystem(const std::string& description);

  /// Drops the living particles and emits from the beginning.
  void restart();
  /// The living particles play out.
  void stopEmitting() { emitting_ = false; }
  bool emitting() const { return emitting_; }

 private:
  struct Particle {
    Vec2 emitterOnScreen;
    Vec2 position;
    Vec2 velocity;
    glm::vec3 colour;
    float frame;
    float life;
    float startSize;
    float endSize;
    float rotation;
    float spin;
    float swayPhase;
    float age = 0;
  };

  void simulate();
  void emit();
  Particle newParticle(Vec2 emitterOnScreen) const;
  Vec2 originOnScreen() const { return transformed(toScreen(), Vec2(0)); }
  void draw(Renderer& renderer, const Transform& transform) const override;

  ParticleRecipe recipe_;
  std::vector<Particle> particles_;
  double elapsed_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
};

}  // namespace glimmer
