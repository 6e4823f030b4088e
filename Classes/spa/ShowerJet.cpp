/*
 * Keeps the water and a slanted hit box at set offsets from the finger; `reaches` tests that box
 * alone, and turnOff leaves it in place, so callers must stop asking once the water is off.
 */
#include "spa/ShowerJet.h"

#include "platform/kit/Kit.h"
#include "spa/HitDummy.h"

namespace glimmer {

namespace {

// One below the z order 30 that the tray gives a shower in hand.
constexpr int kBehindShowerZ = 29;
constexpr int kBehindRoomZ = -30;
constexpr float kSlant = 40;

}  // namespace

ShowerJet::ShowerJet(Node& stage)
    : showerParticle(AddParticle(stage, "shower_view1_particle.plist", kParked)),
      showerDummy(createHitDummy(stage, "DummyForShower.png")) {
  showerDummy.setRotation(kSlant);
  turnOff();
}

void ShowerJet::turnOn(Sprite& shower, Vec2 finger) const {
  showerParticle.setZOrder(kBehindShowerZ);
  showerParticle.restart();
  shower.setPosition(finger + Vec2(-50, 90));
  showerParticle.setPosition(finger + Vec2(-40, 100));
  showerDummy.setPosition(finger + Vec2(-10, -20));
}

void ShowerJet::follow(Vec2 finger) const {
  showerParticle.setPosition(finger + Vec2(-40, 150));
  showerDummy.setPosition(finger + Vec2(-200, -140));
}

void ShowerJet::turnOff() const {
  showerParticle.stopEmitting();
  showerParticle.setZOrder(kBehindRoomZ);
}

}  // namespace glimmer
