/*
 * Maps each destination to the screen class that shows it and builds a new scene on every call.
 */
#include "shell/Scenes.h"

#include "accessories/PendleView.h"
#include "accessories/Phase5.h"
#include "dressup/DressupNew.h"
#include "dressup/Phase6.h"
#include "shell/LevelScreen.h"
#include "shell/MainScreen.h"
#include "shell/SplashActivity.h"
#include "spa/Spa_View.h"
#include "studio/Makeup_View.h"

namespace glimmer {

std::unique_ptr<Scene> sceneFor(Destination destination) {
  switch (destination) {
    case Destination::Splash:
      return createScene<SplashActivity>();
    case Destination::Title:
      return createScene<MainScreen>();
    case Destination::NecklaceDesign:
      return createScene<PendleView>();
    case Destination::Spa:
      return createScene<Spa_View>();
    case Destination::ShoeDesign:
      return createScene<Phase5>();
    case Destination::Studio:
      return createScene<Makeup_View>();
    case Destination::Photo:
      return createScene<Phase6>();
    case Destination::DressUp:
      return createScene<DressupNew>();
    // Hub leaves the switch instead of returning, so that the final return serves both it and any
    // value without a case of its own. A destination added to the enum but not here would
    // therefore open LevelScreen.
    case Destination::Hub:
      break;
  }
  return createScene<LevelScreen>();
}

}  // namespace glimmer
