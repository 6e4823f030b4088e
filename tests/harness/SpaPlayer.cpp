/*
 * Works the spa's tools with a finger that stays down from pickUp until release. A rubbing tool is
 * led along a path of corners until the scene shows the menu button again, which holdsTool reads
 * as the tool having left the finger. The cucumbers and eye patches are instead drawn to a place
 * and let go there.
 */
#include "harness/SpaPlayer.h"

#include <stdexcept>

#include "platform/scene/Input.h"

namespace glimmer {

namespace {

constexpr int kMostPasses = 4;

/// From well above her face to well below it. No two passes take the same line.
std::vector<Vec2> zigzag(int pass) {
  constexpr int kStrokes = 11;
  std::vector<Vec2> corners;
  for (int stroke = 0; stroke <= kStrokes; ++stroke) {
    const auto wobble = static_cast<float>((stroke * 7 + pass * 13) % 30);
    // Corners swing between 250 to 279 on the left and 541 to 570 on the right, and odd passes
    // start on the right. Pass 1 begins with a wobble of 13 at x 557 and y 511, which is 9 below
    // the start of pass 0.
    corners.emplace_back((stroke + pass) % 2 == 0 ? 250 + wobble : 570 - wobble, 520 - stroke * 38 - pass * 9);
  }
  return corners;
}

std::vector<Vec2> wave(int) {
  return {{600, 480}, {470, 560}, {640, 600}, {450, 470}, {620, 520}, {480, 610}, {600, 430},
          {440, 540}, {650, 560}, {460, 450}, {630, 620}, {470, 500}, {640, 470}, {450, 580}};
}

}  // namespace

void SpaPlayer::enter() {
  game_.open(Destination::Spa);
  game_.wait(1.3s);
}

void SpaPlayer::turnPages(int count) {
  for (int turned = 0; turned < std::abs(count); ++turned) {
    game_.press(count > 0 ? kNextArrow : kPreviousArrow);
    release();
  }
}

void SpaPlayer::pickUp(const std::string& icon) {
  const Sprite& sprite = game_.sprite(icon);
  // The right patch is drawn at the right end of a picture whose middle lies under the left one.
  const float across = icon == "SV_rightEyeCreamonplate.png" ? 0.8f : 0.5f;
  game_.press(transformed(sprite.toScreen(), sprite.size() * Vec2(across, 0.5f)));
  if (!holdsTool()) throw std::runtime_error(icon + " cannot be picked up");
}

void SpaPlayer::release() {
  game_.lift();
  game_.wait(input().enabled() ? 0s : 1.1s);
}

void SpaPlayer::rubWith(const std::string& icon) { work(icon, zigzag); }

void SpaPlayer::shower() { work("SV_shower.png", wave); }

void SpaPlayer::work(const std::string& icon, const std::function<std::vector<Vec2>(int pass)>& pathOf) {
  constexpr int kCornersInAMoment = 5;
  pickUp(icon);
  int corners = 0;
  for (int pass = 0; pass < kMostPasses; ++pass) {
    for (const Vec2 corner : pathOf(pass)) {
      game_.stroke({corner});
      // The finger is still down when the tool leaves it, so release has to lift it before the
      // callback runs.
      if (!holdsTool()) {
        release();
        afterWorking(icon);
        return;
      }
      // The count runs on through the passes, so whileWorking runs at most once, and not at all
      // for a tool that is done by its fifth corner.
      if (++corners == kCornersInAMoment) whileWorking(icon);
    }
  }
  throw std::runtime_error(icon + " has not finished its work");
}

void SpaPlayer::lay(const std::string& icon, float x) {
  pickUp(icon);
  game_.stroke({{x + 15, 290}});
  whileWorking(icon);
  game_.stroke({{x, 420}});
  release();
  afterWorking(icon);
}

void SpaPlayer::doEverything() {
  // The page is turned at the end of each round, so the cucumbers come on the third page.
  for (const char* brush : {"SV_redbrush.png", "SV_yellowbrush.png"}) {
    rubWith(brush);
    shower();
    rubWith("SV_towel.png");
    turnPages(1);
  }
  lay("SV_Cucumberon-plate.png", 290);
  lay("SV_Cucumberon-plateR.png", 470);
  shower();
  turnPages(1);
  for (const char* icon : {"SV_pimple_pin_s.png", "SV_pimple_dot_remover.png", "SV_tweezers_s.png"}) rubWith(icon);
  turnPages(1);
  lay("SV_leftEyeCreamonplate.png", 290);
  lay("SV_rightEyeCreamonplate.png", 470);
  game_.wait(0.3s);
  rubWith("SV_spray_bottle.png");
  turnPages(1);
  rubWith("SV_glow_sponge.png");
  rubWith("SV_shinerSponge.png");
}

}  // namespace glimmer
