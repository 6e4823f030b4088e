/*
 * Simulates a particle emitter in steps of one frame and draws what lives. Each step emits first,
 * then ages and moves the particles, then erases those whose life is over. Drawing changes
 * nothing: it works out size, fade, sway and spin from a particle's age. `restart` schedules the
 * step, and the step unschedules itself once emission has stopped and the last particle is gone.
 */
#include "platform/scene/ParticleSystem.h"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <numbers>

#include "platform/core/Frame.h"
#include "platform/core/Random.h"
#include "platform/graphics/Renderer.h"

namespace glimmer {

namespace {

constexpr auto kStep = static_cast<float>(kFrameSeconds);
constexpr float kSwayRadiansPerSecond = 3;
constexpr size_t kMostParticles = 2000;

float drawFrom(ParticleRecipe::Range range) { return chance().between(range.low, range.high); }

/// Rises from 0 to 1 over the first `length` of `t`.
float ramp(float t, float length) { return t < length ? t / length : 1; }

}  // namespace

ParticleSystem::ParticleSystem(const std::string& description) : recipe_(ParticleRecipe::load(description)) {
  restart();
}

void ParticleSystem::restart() {
  particles_.clear();
  elapsed_ = 0;
  // The burst enters the same debt as the steady rate, so it is born in the first step, as far as
  // the particle limit allows.
  owed_ = recipe_.burst;
  emitting_ = true;
  schedule(&ParticleSystem::simulate);
}

void ParticleSystem::simulate() {
  if (emitting_) emit();
  for (Particle& particle : particles_) {
    particle.age += kStep;
    // Velocity changes before position, so the move below uses the new velocity. Under drag it
    // tends towards gravity / drag: gravity 100 and drag 2 settle at 50.
    particle.velocity += (recipe_.gravity - particle.velocity * recipe_.drag) * kStep;
    particle.position += particle.velocity * kStep;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  // An empty list alone is no reason to end, since a slow emitter has gaps between births.
  if (!emitting_ && particles_.empty()) unschedule(&ParticleSystem::simulate);
}

void ParticleSystem::emit() {
  const Vec2 origin = originOnScreen();
  // Fractions carry over: at 0.4 a step, the third step owes 1.2, makes one particle and keeps
  // 0.2.
  owed_ += recipe_.rate * kStep;
  // At the limit the debt stays and grows, so births catch up as soon as particles die.
  while (owed_ >= 1 && particles_.size() < kMostParticles) {
    particles_.push_back(newParticle(origin));
    owed_ -= 1;
  }
  elapsed_ += kFrameSeconds;
  // A recipe without a duration emits until `stopEmitting` is called.
  if (recipe_.duration && reached(elapsed_, *recipe_.duration)) stopEmitting();
}

ParticleSystem::Particle ParticleSystem::newParticle(Vec2 emitterOnScreen) const {
  // The texture is a row of square frames as high as the strip: 256 by 64 holds 4, and a draw of
  // 2.7 gives frame 2.
  const Vec2 strip = recipe_.texture->size();
  const float heading = glm::radians(drawFrom(recipe_.angle));
  // Drawn ahead of the rest because a recipe without an end size reuses it, which keeps the
  // particle's size constant.
  const float startSize = drawFrom(recipe_.startSize);
  return {.emitterOnScreen = emitterOnScreen,
          .position = {drawFrom(recipe_.x), drawFrom(recipe_.y)},
          .velocity = Vec2(std::cos(heading), std::sin(heading)) * drawFrom(recipe_.speed),
          .colour = chance().pick(recipe_.colours),
          .frame = std::floor(chance().between(0, strip.x / strip.y)),
          .life = drawFrom(recipe_.life),
          .startSize = startSize,
          .endSize = recipe_.endSize ? drawFrom(*recipe_.endSize) : startSize,
          .rotation = drawFrom(recipe_.rotation),
          .spin = drawFrom(recipe_.spin),
          .swayPhase = chance().between(0, 2 * std::numbers::pi_v<float>)};
}

void ParticleSystem::draw(Renderer& renderer, const Transform& transform) const {
  if (particles_.empty()) return;
  const Vec2 origin = originOnScreen();
  const float side = recipe_.texture->size().y;
  for (const Particle& particle : particles_) {
    const float t = particle.age / particle.life;
    const float sway = recipe_.sway * std::sin(particle.swayPhase + particle.age * kSwayRadiansPerSecond);
    // The last term undoes the emitter's movement since the birth: born with the emitter at 100
    // and drawn with it at 130, a particle is moved back by 30.
    const Vec2 centre = transformed(transform, particle.position + Vec2(sway, 0)) + (particle.emitterOnScreen - origin);
    // A particle keeps its true proportions however its emitter is scaled.
    const Transform place =
        placement(centre, 0, {1, kTrueScaleY}) * placement({0, 0}, particle.rotation + particle.spin * particle.age);
    // With a fade-in of 0.2, t = 0.1 gives half strength. A fade length of 0 gives full strength
    // without a division, as neither t nor 1 - t is below 0 here.
    const float strength = ramp(t, recipe_.fadeIn) * ramp(1 - t, recipe_.fadeOut);
    renderer.draw(*recipe_.texture, {{particle.frame * side, 0}, {side, side}},
                  Rect::around({0, 0}, Vec2(std::lerp(particle.startSize, particle.endSize, t))), place,
                  {.tint = glm::vec4(particle.colour, 1) * strength});
  }
}

}  // namespace glimmer
