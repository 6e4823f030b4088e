/*
 * Pictures the screens around the activities in three tours: the way from the splash to the hub,
 * the hub and loading screen in each language, and the title girl's animations.
 */
#include <fmt/core.h>

#include "Album.h"
#include "common/LoadingOverlay.h"
#include "platform/scene/Skeleton.h"

namespace glimmer {

namespace {

void tourShell(Game& game, Album& album) {
  game.launch();
  album.snap("splash");
  // The waits here and below are tuned to moments of the running game: the title after the splash,
  // a wink soon after the tap, and a fade caught before it ends.
  game.wait(3.9s);
  album.snap("title");
  game.tap({260, 400});
  game.wait(0.6s);
  album.snap("title-wink");
  game.tapOn("M_play.png");
  game.wait(0.9s);
  album.snap("round-fade");
  game.wait(2s);
  album.snap("hub");
  game.tapOn("Multi.png");
  album.snap("language-popup");
}

void tourLanguages(Game& game, Album& album) {
  for (const char* code : {"ar", "de", "en", "es", "fr", "hi", "ja", "ko", "nl", "ru", "zh"}) {
    // The game is quit first so that it starts anew in the language set on the host.
    game.quit();
    game.host.language = code;
    game.open(Destination::Hub);
    album.snap(fmt::format("language-{}-hub", code));
    LoadingOverlay::Create_Loading(*director().runningScene()).Show_Loading();
    album.snap(fmt::format("language-{}-loading", code));
  }
}

/// Frames of each of the title girl's animations, in which to look for gaps at her joints.
void tourMoods(Game& game, Album& album) {
  for (const char* animation : {"Idle", "Idle_EB", "Happy", "Happy_EB", "wink"}) {
    game.open(Destination::Title);
    game.wait(1.5s);
    game.scene<Skeleton>()->setAnimation(animation, Skeleton::Play::Once);
    // Samples the animation at 0.27, 0.54, 0.81 and 1.08 s. The title is opened anew for each
    // animation, so none begins in the pose of another.
    for (int frame = 1; frame <= 4; ++frame) {
      game.wait(0.27s);
      album.snap(fmt::format("mood-{}-{}", animation, frame));
    }
  }
}

// Each addTour returns true for a new name. A name entered twice would give false and keep the
// tours after it out of the register.
const bool kEntered = Album::addTour("shell", tourShell) && Album::addTour("languages", tourLanguages) &&
                      Album::addTour("moods", tourMoods);

}  // namespace

}  // namespace glimmer
