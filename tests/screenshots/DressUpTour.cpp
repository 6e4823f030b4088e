/*
 * Pictures the dress-up scene, from the untouched girl to the finished look, with a picture after
 * most picks.
 */
#include "Album.h"
#include "harness/DressUpPlayer.h"
#include "harness/NecklacePlayer.h"
#include "harness/ShoePlayer.h"

namespace glimmer {

namespace {

// Saves two necklaces and two pairs of shoes, which needs their own scenes, so it runs before
// dress-up is opened.
void saveDesigns(Game& game) {
  for (const int model : {2, 6}) {
    game.open(Destination::NecklaceDesign);
    NecklacePlayer jeweller(game);
    jeweller.design(model, model);
    jeweller.save();
    game.open(Destination::ShoeDesign);
    ShoePlayer(game).designAndSave(model);
  }
}

void tourDressUp(Game& game, Album& album) {
  saveDesigns(game);
  game.open(Destination::DressUp);
  DressUpPlayer player(game);
  player.waitForStart();
  album.snap("dress-up-1-start");

  const auto pickAndSnap = [&](Category category, int item, const std::string& name) {
    player.pick(category, item);
    game.wait(2s);
    album.snap(name);
  };
  // The dress gets no picture of its own; it first shows in the one for the hair.
  player.pick(Category::Dress, 5);
  pickAndSnap(Category::Hair, 3, "dress-up-2-hair");
  pickAndSnap(Category::Necklace, 3, "dress-up-3-necklace");
  pickAndSnap(Category::Shoes, 2, "dress-up-4-shoes");
  pickAndSnap(Category::Muffler, 4, "dress-up-5-muffler");
  player.finish();
  game.wait(1s);
  album.snap("dress-up-6-done");
}

// The initialiser enters the tour at start-up, before main goes through the register.
const bool kEntered = Album::addTour("dress-up", tourDressUp);

}  // namespace

}  // namespace glimmer
