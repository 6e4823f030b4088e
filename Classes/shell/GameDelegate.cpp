/*
 * Starts the game and follows it into the background and back. Launch fills the shared state and
 * settles the language before the first scene is asked for, since scenes read both. Going to the
 * background silences everything; coming back restores only what the player has left switched on.
 */
#include "shell/GameDelegate.h"

#include "common/GameState.h"
#include "common/Language.h"
#include "common/Navigation.h"
#include "platform/audio/Audio.h"
#include "platform/bridge/DeviceLanguage.h"
#include "platform/bridge/demoClass.h"
#include "platform/kit/SkeletonCache.h"
#include "platform/scene/Director.h"
#include "shell/AndroidJNI.h"
#include "shell/LanguageSelection.h"
#include "shell/Scenes.h"

namespace glimmer {

namespace {

/// The host hears the language twice: as it was asked for, and as it is used.
void settleLanguage() {
  const bool chosen = loadChosenLanguage();
  if (!chosen) state.LanguageID = deviceLanguageId();
  demoClass::My_LanguageCodeIs(state.LanguageID);
  // Only the device's language is checked against the popup's buttons; a language chosen earlier
  // is taken as it is.
  if (!chosen && !LanguageSelection::offers(state.LanguageID)) state.LanguageID = kEnglish;
  demoClass::My_LanguageCodeIs(state.LanguageID);
}

}  // namespace

ViewAttributes GameDelegate::viewAttributes() const {
  return {.name = "AndroidSampleProject", .red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

void GameDelegate::launch() {
  // Has to come first: the language and the tower positions are stored in this same state and
  // would be wiped by a later reset.
  state = {};
  settleLanguage();
  SkeletonCache::resetRegistry();
  state.towerPositions = PropertyList::load("MultiLanguage.plist");
  AndroidJNI::resetBannerKeys();

  audio().playMusic("level  screen.mp3");
  audio().setMusicVolume(1);

  setSceneFactory(sceneFor);
  navigateTo(Destination::Splash, Transition::None);

  demoClass::Initialize_AdmobBanner();
  demoClass::LoadZELPromotion();
}

void GameDelegate::enterBackground() {
  director().setPaused(true);
  audio().setEffectsPaused(true);
  audio().setEffectsVolume(0);
  audio().setMusicVolume(0);
}

void GameDelegate::enterForeground() {
  director().setPaused(false);
  audio().setEffectsPaused(false);
  // The volumes were set to 0 on leaving, so a channel that is switched off just stays there.
  if (state.music) audio().setMusicVolume(1);
  if (state.effects) audio().setEffectsVolume(1);
}

}  // namespace glimmer
