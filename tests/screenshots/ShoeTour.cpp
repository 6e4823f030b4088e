/*
 * Pictures the shoe scene at the start and after choosing a model, clip art and a belt.
 */
#include "Album.h"
#include "harness/ShoePlayer.h"

namespace glimmer {

namespace {

void tourShoes(Game& game, Album& album) {
  using enum ShoePlayer::Category;
  game.open(Destination::ShoeDesign);
  album.snap("shoes-start");

  ShoePlayer player(game);
  player.pick(Model, 6);
  album.snap("shoes-model");
  // This tint gets no picture of its own and first shows together with the clip art.
  player.tint(0.6f);
  player.pick(ClipArt, 8);
  game.wait(2s);
  album.snap("shoes-clip-art");
  player.pick(Belt, 7);
  player.tint(0.3f);
  game.wait(2s);
  album.snap("shoes-belt");
}

const bool kEntered = Album::addTour("shoes", tourShoes);

}  // namespace

}  // namespace glimmer
