/*
 * Builds the title scene, plays its entrance and answers taps on its buttons, logo and girl. The
 * entrance is made of timed actions, and touch stays locked until the title line has been spoken.
 * The background sprite serves as a shared timer: a delay run on it makes it busy, and logo taps,
 * winks and the back key are ignored until it is idle again. Music and effects live in the shared
 * state, from which the two switch buttons take their pictures.
 */
#include "shell/MainScreen.h"

#include "common/GameState.h"
#include "common/Language.h"
#include "common/Navigation.h"
#include "common/SavedDesigns.h"
#include "common/Screenshot.h"
#include "common/TallLayout.h"
#include "platform/bridge/demoClass.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/kit/Kit.h"
#include "platform/kit/SkeletonCache.h"
#include "platform/kit/SoundAction.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Director.h"

namespace glimmer {

namespace {

constexpr int kLogoZ = 1;
constexpr int kPopupZ = 10;

/// The entrance moves in steps of this length.
constexpr float kBeat = 0.5f;
constexpr float kArrivalDelay = 1;
constexpr float kSecondKeyListenerDelay = 2;
// The title line starts after 1 second and lasts 2.58, which makes 3.58.
constexpr float kStartUpLock = 3.58f;
constexpr float kMoodInterval = 4;
constexpr float kPromotionDelay = 2;
constexpr float kShareLock = 2;
constexpr float kPromotionDelayAfterShare = 3;
constexpr float kLeaveDelay = 0.5f;
constexpr float kBounceSeconds = 0.2f;

constexpr const char* kTitleLine = "glimmerlane.mp3";
constexpr float kTitleLineSeconds = 2.58f;
constexpr float kGirlLineSeconds = 1.41f;
// A little longer than the title line, so a new tap cannot start it over itself.
constexpr float kLogoCoolDown = 2.81f;
constexpr float kWinkCoolDown = 3;
constexpr float kBackKeyCoolDown = 1.5f;

// A null animation changes nothing; a null sound makes the mood a silent one.
struct Mood {
  const char* animation = nullptr;
  const char* sound = nullptr;
};

/// One draw in four leaves her as she is.
constexpr Mood kMoods[]{{"Idle_EB"}, {"Happy", "Girl_Happy.mp3"}, {"Happy_EB"}, {}};

// Takes twice `seconds` and ends at scale 1 whatever the scale was before, so it also brings in a
// node that starts at 0.
ActionPtr pulse(float seconds) { return sequence(scaleTo(seconds, 1.1f), scaleTo(seconds, 1)); }

// With `kBeat` the two pulses take 2 seconds, so a button that waits 1.3 is done at 3.3, before
// the start-up lock ends.
ActionPtr pulseTwiceAfter(float seconds) { return sequence(delay(seconds), pulse(kBeat), pulse(kBeat)); }

void stretchIn(Node& plate, float fromScaleX) {
  plate.setScaleX(fromScaleX);
  plate.run(scaleTo(kBeat, 1));
  // Runs beside the stretch above; its delay equals the length of the stretch, so the two never
  // set the scale at once.
  plate.run(pulseTwiceAfter(kBeat));
}

void swingIn(Node& word, Vec2 hinge, float fromAngle) {
  // The hinge is also the corner that the word's position refers to, so changing it would move the
  // word.
  word.setAnchor(hinge);
  word.setRotation(fromAngle);
  word.setScale(0);
  word.run(together(scaleTo(kBeat, 1), rotateTo(kBeat, 0)));
}

}  // namespace

MainScreen::MainScreen() {
  announce("Glimmerlane : MainScreen");
  SavedDesigns::setUpOnFirstRun();
  state.resetLook();
  state.isMainScreen = true;

  Bg_Sprite = &createTallBackground(*this, "Mainscreen_Background.png");
  Particle_Layer = &ParticleSetup::create(*this);
  Create_PlayArea();
  // The buttons are created with their "on" pictures, so this must follow `Create_PlayArea` to
  // show switches that are off.
  showSwitches();

  Touch_Method(kStartUpLock);
  scheduleOnce(&MainScreen::Start_Vocal, kArrivalDelay);
  schedule(&MainScreen::Idleanimation, kMoodInterval);
  scheduleOnce(&MainScreen::ShowPopup, kPromotionDelay);
  scheduleOnce(&MainScreen::EnabledKeyBack, kArrivalDelay);
  // Registers a second listener for the back key; `onKeyReleased` copes with the double delivery.
  scheduleOnce(&MainScreen::EnableKeyBack, kSecondKeyListenerDelay);
}

void MainScreen::Create_PlayArea() {
  Sprite& love = createSprite(*this, "M_Love.png", {250, 313});
  love.setScale(0);
  love.run(sequence(scaleTo(kBeat, 1), moveTo(kBeat, {408, 572}), pulseTwiceAfter(0)));

  createGirl();
  createLogo();

  Vocal_Button = &createButton("M_vocal_on.png", {63, 1084}, 1.3f);
  Multi_Button = &createButton("M_multy.png", {700, 21}, 1);
  Play_Button = &createButton("M_play.png", {631, 347}, 1);
  Sound_Button = &createButton("M_sound_on.png", {687, 726}, 1);
  Share_Button = &createButton("share.png", {688, 557}, 1);
}

void MainScreen::createGirl() {
  constexpr Vec2 kStanding{260, -142};
  const auto bob = [&] { return sequence(moveTo(kBeat, kStanding - Vec2(0, 5)), moveTo(kBeat, kStanding)); };

  Girl = &addChild(std::make_unique<Skeleton>(skeletons().load("Pinkora.json", "Pinkora.atlas")));
  Girl->setAnimation("Idle", Skeleton::Play::Loop);
  Girl->setPosition({260, -1132});
  // She starts 990 below her standing place, waits 0.2 seconds, rises in 0.2 and bobs for two
  // seconds.
  Girl->run(sequence(delay(0.2f), moveTo(0.2f, kStanding), bob(), bob()));
}

void MainScreen::createLogo() {
  constexpr float kStretched = 2.5f;
  Title_Bg = &createSprite(*this, "titlebackground.png", {381, 962});
  // The plate shrinks from 2.5 times its width in English, and opens from nothing in other
  // languages.
  stretchIn(*Title_Bg, speaksEnglish() ? kStretched : 0);
  Second_Bg = &createSprite(*this, "secondbackground.png", {377, 963}, kLogoZ);
  stretchIn(*Second_Bg, kStretched);

  Main_Title = &createSprite(*this, "Maintitle.png", {79, 895}, kLogoZ);
  swingIn(*Main_Title, {0, 0}, 271.83f);
  Title_Name = &createSprite(*this, "Glimmerlane.png", {492, 881}, kLogoZ);
  swingIn(*Title_Name, {1, 0}, 85.73f);

  Sprite& light = createSprite(*this, "light.png", {386, 1046}, kLogoZ);
  light.setScale(0);
  // One full turn every half second. It runs from the start, unseen until the action below scales
  // the light up, once the plates have reached their width.
  light.run(forever(rotateBy(kBeat, 360)));
  light.run(sequence(delay(kBeat), scaleTo(0.2f, 1)));
}

Sprite& MainScreen::createButton(const std::string& picture, Vec2 position, float entranceDelay) {
  Sprite& button = createSprite(*this, picture, position);
  // Invisible until the first pulse, which starts after `entranceDelay`.
  button.setScale(0);
  button.run(pulseTwiceAfter(entranceDelay));
  return button;
}

void MainScreen::showSwitches() {
  Sound_Button->setPicture(state.music ? "M_sound_on.png" : "M_sound_off.png");
  Vocal_Button->setPicture(state.effects ? "M_vocal_on.png" : "M_vocal_off.png");
}

void MainScreen::Start_Vocal() { audio().play(kTitleLine); }

void MainScreen::Idleanimation() {
  const Mood& mood = chance().pick(kMoods);
  // `playMood` queues the idle loop behind each mood, so a queued animation means that a mood or a
  // wink is still playing and must not be cut short.
  if (!mood.animation || Girl->hasQueuedAnimation()) return;
  playMood(mood.animation);
  if (mood.sound) run(SoundAction::create(mood.sound, kGirlLineSeconds));
}

void MainScreen::playMood(const std::string& animation) {
  Girl->setAnimation(animation, Skeleton::Play::Once);
  // Without this she would have nothing to go on to after the single run.
  Girl->addAnimation("Idle", Skeleton::Play::Loop);
}

void MainScreen::ShowPopup() {
  demoClass::ZELPromotion_ShowHomeScreenPopup(true);
  ShowMoreApp();
  if (state.music) audio().setMusicVolume(1);
}

void MainScreen::ShowMoreApp() { demoClass::ZELPromotion_ShowMoreButton(); }

void MainScreen::ReplaceScene() { navigateTo(Destination::Hub); }

void MainScreen::onTouchesBegan(const Touch&) {
  if (state.isMultiLanguagePopupOpen) return;
  // Comes first and returns, so a tap that shares does nothing else. While the button is still
  // bouncing, the tap goes on to the tests below.
  if (Share_Button->hit(touchPoint) && Share_Button->idle()) {
    share();
    return;
  }

  if (Vocal_Button->hit(touchPoint)) {
    switchEffects();
  } else if (Sound_Button->hit(touchPoint)) {
    switchMusic();
  } else if (Multi_Button->hit(touchPoint)) {
    openLanguagePopup();
  } else if (Play_Button->hit(touchPoint)) {
    play();
  } else {
    answerLogoTap();
  }
  // Tested in addition to the chain above, since she may stand behind something that was tapped.
  // If that was the logo, the background is busy by now and she does not wink over the title line.
  if (Girl->hit(touchPoint) && Girl->idle() && Bg_Sprite->idle()) wink();
}

void MainScreen::share() {
  // Put away for the time of the screenshot; `ShowMoreApp` brings it back 3 seconds later.
  demoClass::ZELPromotion_HideMoreButton();
  scheduleOnce(&MainScreen::ShowMoreApp, kPromotionDelayAfterShare);
  Touch_Method(kShareLock);
  TapEffect(*Share_Button);
  TapSound();
  Share_Button->run(pulse(kBounceSeconds));

  const bool saved = saveScreenshot(*this, {Vocal_Button, Sound_Button, Multi_Button, Play_Button, Share_Button});
  // The same scale that `makeBannerRoom` works out, set at once and without an action: 90 gives
  // 0.9.
  director().runningScene()->setScaleY(state.ScalePixels / 100);
  // The share sheet opens only if there is a new picture to share.
  if (saved) demoClass::Open_Share_Sheet();
}

void MainScreen::switchEffects() {
  state.effects = !state.effects;
  audio().setEffectsVolume(state.effects ? 1 : 0);
  // After the volume has been raised, so that switching effects on can be heard.
  if (state.effects) TapSound();
  showSwitches();
}

void MainScreen::switchMusic() {
  state.music = !state.music;
  audio().setMusicVolume(state.music ? 1 : 0);
  TapSound();
  showSwitches();
}

void MainScreen::openLanguagePopup() {
  TapSound();
  Multi_Button->run(pulse(kBounceSeconds));
  demoClass::ZELPromotion_HideMoreButton();
  Language_Popup = &addChild(std::make_unique<LanguageSelection>(), kPopupZ);
}

void MainScreen::play() {
  // Cleared before leaving, so that a language popup closed from now on does not bring back the
  // home screen promotion.
  state.isMainScreen = false;
  demoClass::ZELPromotion_HideMoreButton();
  // The start-up lock must not end now, or a popup could open on a scene that is leaving.
  unschedule(&MainScreen::Touch_Enable);
  // Nothing here enables touch again, because the scene is replaced half a second later.
  Touch_Disable();

  Play_Button->run(pulse(kBounceSeconds));
  audio().play("PARTICLE 1.mp3");
  Particle_Layer->setPosition(Play_Button->position());
  Particle_Layer->ResetTimer();
  // Leaves time for the button's pulse, which takes 0.4 seconds.
  scheduleOnce(&MainScreen::ReplaceScene, kLeaveDelay);
}

void MainScreen::answerLogoTap() {
  // In other languages only the title background answers and pulses; the other three parts neither
  // count as logo nor move.
  const auto parts = speaksEnglish() ? std::vector{Title_Bg, Main_Title, Second_Bg, Title_Name} : std::vector{Title_Bg};
  const bool onLogo = std::ranges::any_of(parts, [&](const Sprite* part) { return part->hit(touchPoint); });
  if (!onLogo || !Bg_Sprite->idle()) return;
  run(SoundAction::create(kTitleLine, kTitleLineSeconds));
  // Does nothing visible: it keeps the background busy, which holds off further logo taps, winks
  // and the back key.
  Bg_Sprite->run(delay(kLogoCoolDown));
  for (Sprite* part : parts) part->run(pulse(kBeat));
}

void MainScreen::wink() {
  // Two timers of different length: she cannot wink again for 3 seconds, while the logo and the
  // back key wait only the 1.41 seconds of her line.
  Girl->run(delay(kWinkCoolDown));
  playMood("wink");
  run(SoundAction::create("Girl_Wink.mp3", kGirlLineSeconds));
  Bg_Sprite->run(delay(kGirlLineSeconds));
}

// Two listeners deliver each key; the cool-down lets only the first act.
void MainScreen::onKeyReleased(Key key) {
  if (key != Key::Back || !Bg_Sprite->idle()) return;
  Bg_Sprite->run(delay(kBackKeyCoolDown));
  if (state.isMultiLanguagePopupOpen) {
    logDiagnostic("key Backe pressed");
    // The open flag, tested above, is what vouches for this pointer; closing clears the flag.
    Language_Popup->close();
  } else {
    demoClass::getInstance();
  }
}

}  // namespace glimmer
