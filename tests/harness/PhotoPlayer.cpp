/*
 * Plays the photo scene by tapping named buttons and dragging the two figures, with a fixed wait
 * after each button.
 */
#include "harness/PhotoPlayer.h"

namespace glimmer {

void PhotoPlayer::togglePartner() { press(game_.shows("ImgBtnBoy_1.png") ? "ImgBtnBoy_1.png" : "ImgBtnBoy_2.png"); }

void PhotoPlayer::dragPartnerTo(Vec2 finger) { game_.drag(Game::centreOf(game_.sprite("P6_Char_Boy.png")), {finger}); }

void PhotoPlayer::dragGirlTo(Vec2 finger) { game_.drag(kOnTheGirl, {finger}); }

void PhotoPlayer::startEffect() { press("ImgBtnParticle.png"); }

void PhotoPlayer::takePhoto() { press("Camera Btn.png"); }

void PhotoPlayer::playThrough() {
  togglePartner();
  // By now the partner may be in, so she is held at kOnTheGirl, which he leaves uncovered.
  dragGirlTo({400, 400});
  dragPartnerTo({280, 511});
  startEffect();
  takePhoto();
}

void PhotoPlayer::goHome() {
  game_.tapOn("menu.png");
  game_.wait(1.1s);
}

void PhotoPlayer::press(const std::string& button) {
  game_.tapOn(button);
  game_.wait(1.7s);
}

}  // namespace glimmer
