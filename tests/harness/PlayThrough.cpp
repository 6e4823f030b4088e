/*
 * Plays the activities one after another, each ending with the afterActivity callback and then the
 * tap that leaves the scene. Necklace, shoes and spa are entered by way of the hub through way_,
 * but makeup, dress-up and photo do not travel: each takes over the scene that the step before it
 * has opened. The steps in play must therefore keep their order.
 */
#include "harness/PlayThrough.h"

#include <stdexcept>

#include "desktop/Gallery.h"
#include "harness/DressUpPlayer.h"
#include "harness/NecklacePlayer.h"
#include "harness/PhotoPlayer.h"
#include "harness/ShoePlayer.h"
#include "harness/SpaPlayer.h"
#include "harness/StudioPlayer.h"
#include "platform/bridge/demoClass.h"

namespace glimmer {

void PlayThrough::play() {
  makeDesigns();
  relaxInSpa();
  putOnMakeup();
  dressUp();
  takePhoto();
}

void PlayThrough::makeDesigns() {
  designNecklace();
  designShoes();
}

void PlayThrough::designNecklace() {
  way_.goTo(Destination::NecklaceDesign);
  NecklacePlayer player(game_);
  player.design();
  // The callback comes before the save, while the necklace scene is still open.
  afterActivity(Destination::NecklaceDesign);
  player.save();
}

void PlayThrough::designShoes() {
  using enum ShoePlayer::Category;
  way_.goTo(Destination::ShoeDesign);
  ShoePlayer player(game_);
  player.pick(Model, 2);
  player.tint(0.7f);
  player.pick(ClipArt, 8);
  player.pick(Belt, 4);
  afterActivity(Destination::ShoeDesign);
  player.save();
}

void PlayThrough::relaxInSpa() {
  way_.goTo(Destination::Spa);
  game_.wait(1.3s);
  SpaPlayer(game_).doEverything();
  game_.wait(3s);
  afterActivity(Destination::Spa);
  game_.tapOn("Common_Setting_next.png");
  game_.wait(1.6s);
}

void PlayThrough::putOnMakeup() {
  StudioPlayer player(game_);
  player.doWholeMakeover();
  game_.wait(3s);
  afterActivity(Destination::Studio);
  player.goToDressUp();
}

void PlayThrough::dressUp() {
  DressUpPlayer player(game_);
  player.waitForStart();
  player.dress();
  // These two tiles stand for the saved designs, so makeDesigns has to run first.
  player.pick(Category::Necklace, kDesign);
  player.pick(Category::Shoes, kDesign);
  player.finish();
  afterActivity(Destination::DressUp);
  player.goToPhoto();
}

void PlayThrough::takePhoto() {
  PhotoPlayer player(game_);
  player.playThrough();
  // The host notes a call as method, blank and argument, so the text looked for is built the same
  // way.
  if (!game_.called(std::string(demoClass::kGalleryMethod) + " " + demoClass::kSharedPicture)) {
    throw std::runtime_error("the photo was not sent to the gallery");
  }
  // The recording host only notes the call; this is what the desktop's does with it.
  photo_ = addToGallery(files().writablePath(demoClass::kSharedPicture), gallery_.path()).value();
  afterActivity(Destination::Photo);
  player.goHome();
}

}  // namespace glimmer
