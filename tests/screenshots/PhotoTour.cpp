/*
 * Pictures the photo scene with and without the partner, posed, in the camera's flash, and once
 * for each particle effect.
 */
#include <fmt/core.h>

#include "Album.h"
#include "harness/PhotoPlayer.h"
#include "platform/scene/ParticleSystem.h"

namespace glimmer {

namespace {

void tourPhoto(Game& game, Album& album) {
  PhotoPlayer player(game);
  game.open(Destination::Photo);
  album.snap("photo");
  player.togglePartner();
  album.snap("photo-partner");
  player.dragGirlTo({400, 400});
  player.dragPartnerTo({280, 511});
  album.snap("photo-posed");
  // No time passes before the next picture, or the flash could be over.
  game.tapOn("Camera Btn.png");
  album.snap("photo-flash");

  for (size_t effect = 0; effect < game.nodes<ParticleSystem>().size(); ++effect) {
    // Opening the scene again replaces its nodes, so the particle systems are looked up anew each
    // round and only the index is carried over.
    game.open(Destination::Photo);
    game.nodes<ParticleSystem>()[effect]->restart();
    player.togglePartner();
    game.wait(2s);
    album.snap(fmt::format("photo-effect-{}", effect + 1));
  }
}

const bool kEntered = Album::addTour("photo", tourPhoto);

}  // namespace

}  // namespace glimmer
