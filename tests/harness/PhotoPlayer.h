#pragma once

#include "harness/Game.h"

namespace glimmer {

/// Plays the photo shoot by touches. Each move waits until the scene is ready for the next.
class PhotoPlayer {
 public:
  /// A point of the girl that the partner does not cover when he has come in.
  static constexpr Vec2 kOnTheGirl{280, 500};

  explicit PhotoPlayer(Game& game) : game_(game) {}

  void togglePartner();
  void dragPartnerTo(Vec2 finger);
  /// Taking hold of her also turns her round.
  void dragGirlTo(Vec2 finger);
  void turnGirl() { game_.tap(kOnTheGirl); }
  void startEffect();
  void takePhoto();
  /// Partner, pose, effect and camera.
  void playThrough();
  void goHome();

 private:
  void press(const std::string& button);

  Game& game_;
};

}  // namespace glimmer
