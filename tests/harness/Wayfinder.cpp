/*
 * Moves between scenes by repeating a tap or the back key until the wanted scene runs and no
 * change is under way. A table ties each destination to its scene type and, where there is one, to
 * the hub picture that leads there. Each try of goTo passes through goToHub first, so one that
 * ended in the wrong scene is made good by the next.
 */
#include "harness/Wayfinder.h"

#include <fmt/core.h>

#include <stdexcept>

#include "accessories/PendleView.h"
#include "accessories/Phase5.h"
#include "common/GameState.h"
#include "dressup/DressupNew.h"
#include "dressup/Phase6.h"
#include "shell/LevelScreen.h"
#include "shell/MainScreen.h"
#include "shell/SplashActivity.h"
#include "spa/Spa_View.h"
#include "studio/Makeup_View.h"

namespace glimmer {

namespace {

template <class T>
bool runs(const Game& game) {
  return game.scene<T>() != nullptr;
}

struct Place {
  Destination destination{};
  const char* name = "";
  bool (*running)(const Game&) = nullptr;
  /// The picture in the hub that leads there.
  const char* door = "";
};

// Both lookups use what they find without a check, so each destination needs a row here, and one
// of these scenes has to be running.
constexpr Place kPlaces[]{
    {Destination::Splash, "Splash", runs<SplashActivity>},
    {Destination::Title, "Title", runs<MainScreen>, "home.png"},
    {Destination::Hub, "Hub", runs<LevelScreen>},
    {Destination::NecklaceDesign, "NecklaceDesign", runs<PendleView>, "LS_Level1.png"},
    {Destination::Spa, "Spa", runs<Spa_View>, "LS_Level2.png"},
    {Destination::ShoeDesign, "ShoeDesign", runs<Phase5>, "LS_Level3.png"},
    {Destination::Studio, "Studio", runs<Makeup_View>, "LS_Level4.png"},
    {Destination::Photo, "Photo", runs<Phase6>, "LS_Level5.png"},
    {Destination::DressUp, "DressUp", runs<DressupNew>, "LS_Level6.png"},
};

const Place& placeOf(Destination destination) { return *std::ranges::find(kPlaces, destination, &Place::destination); }

constexpr auto kBetweenTries = 0.25s;
constexpr auto kPatience = 20s;

}  // namespace

const char* nameOf(Destination destination) { return placeOf(destination).name; }

Destination Wayfinder::whereabouts() const {
  return std::ranges::find_if(kPlaces, [this](const Place& place) { return place.running(game_); })->destination;
}

void Wayfinder::goToHub() {
  repeatUntilAt(Destination::Hub, [this] {
    // A popup over the title is closed with the back key first, and a later try taps play.
    const bool onTitle = whereabouts() == Destination::Title && !state.isMultiLanguagePopupOpen;
    onTitle ? tapIfShown("M_play.png") : game_.back();
  });
}

void Wayfinder::goTo(Destination destination) {
  repeatUntilAt(destination, [&] {
    goToHub();
    state.isMultiLanguagePopupOpen ? game_.back() : tapIfShown(placeOf(destination).door);
  });
}

bool Wayfinder::arrivedAt(Destination destination) const {
  return !director().changingScene() && placeOf(destination).running(game_);
}

void Wayfinder::repeatUntilAt(Destination destination, const std::function<void()>& move) {
  // What is counted is 0.25 s a try, however long a scene change takes, so it gives up after 81
  // moves.
  for (Game::Seconds waited{}; !arrivedAt(destination); waited += kBetweenTries) {
    if (waited > kPatience) {
      throw std::runtime_error(fmt::format("no way from {} to {}", nameOf(whereabouts()), nameOf(destination)));
    }
    move();
    // If the move has started a change, there is nothing to wait for but its end.
    if (!director().changingScene()) game_.wait(kBetweenTries);
    while (director().changingScene()) game_.step();
  }
}

void Wayfinder::tapIfShown(const std::string& picture) {
  if (game_.shows(picture)) game_.tapOn(picture);
}

}  // namespace glimmer
