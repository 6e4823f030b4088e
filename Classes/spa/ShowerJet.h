#pragma once

#include "platform/scene/ParticleSystem.h"
#include "platform/scene/Sprite.h"

namespace glimmer {

/// The water of whichever shower is in hand.
class ShowerJet {
 public:
  explicit ShowerJet(Node& stage);

  /// Raises a shower that has just been picked up, and lets the water run from it.
  void turnOn(Sprite& shower, Vec2 finger) const;
  void follow(Vec2 finger) const;
  void turnOff() const;

  bool reaches(const Rect& area) const { return showerDummy.boundingBox().intersects(area); }

 private:
  ParticleSystem& showerParticle;
  Sprite& showerDummy;
};

}  // namespace glimmer
