/*
 * Runs the photo shoot: the player moves and flips the girl, slides a partner in or out, starts a
 * particle effect and takes a picture. A touch is tried on the buttons first and then on whoever
 * stands under the finger. The held flags set at that moment decide whom later moves drag, until
 * letGo clears both. Buttons, partner and girl's body use their own running actions as timers, so
 * idle() tells whether a new press, grip or remark is due.
 */
#include "dressup/Phase6.h"

#include <fmt/core.h>

#include <glm/common.hpp>
#include <utility>

#include "common/Buttons.h"
#include "common/GameState.h"
#include "common/Navigation.h"
#include "common/Screenshot.h"
#include "common/Sounds.h"
#include "platform/bridge/demoClass.h"
#include "platform/core/Random.h"
#include "platform/kit/Kit.h"
#include "platform/kit/SoundAction.h"
#include "platform/scene/Actions.h"

namespace glimmer {

namespace {

constexpr int kHomeButtonZ = 100;
/// Of the partner and the three buttons.
constexpr Vec2 kRestingScale{1, 0.85f};

constexpr Vec2 partnerInPosition{449, 511};
constexpr float kPartnerOutX = 950;
constexpr float kPartnerMoveSeconds = 1;
constexpr const char* kPartnerMoveSound = "Tool Entry & Exit 1.mp3";
constexpr const char* kBringInPicture = "ImgBtnBoy_1.png";
constexpr const char* kSendOutPicture = "ImgBtnBoy_2.png";

// How far a finger that holds someone is followed.
constexpr Rect kPartnerRange{{190, 450}, {410, 130}};
// The finger is kept between (300, 295) and (530, 430). With kGirlHandle subtracted, the girl's
// layer shifts by -100 to 130 across and by -105 to 30 up.
constexpr Rect kGirlRange{{300, 295}, {230, 135}};
/// A finger here holds the girl at the place where she started.
constexpr Vec2 kGirlHandle{400, 400};

constexpr float kOpeningLineDelay = 1;
constexpr float kBackKeyDelay = 2;
constexpr float kPhotoLock = 1.5f;
constexpr float kFlashSeconds = 0.2f;
constexpr float kBlinkSeconds = 0.1f;
/// Poses that follow each other faster than this get no remark.
constexpr float kPoseQuietSeconds = 3;

Vec2 clampedTo(const Rect& range, Vec2 point) { return glm::clamp(point, range.origin, range.farCorner()); }

ActionPtr blinking() {
  // Drawn once, when the action is built, so a face keeps its rhythm of 2 or 3 seconds for as long
  // as the action runs.
  const float secondsOpen = chance().oneIn(2) ? 2 : 3;
  return forever(sequence(delay(secondsOpen), show(), delay(kBlinkSeconds), hide()));
}

/// The line is always said the first time. Later it comes by chance, and then silences all else.
void remark(const char* line, bool& saidBefore, int oneIn) {
  // The exchange sets the flag and hands back its old value, so the first call skips the draw. A
  // later call that loses the draw returns before it stops any sound.
  if (std::exchange(saidBefore, true)) {
    if (!chance().oneIn(oneIn)) return;
    audio().stopAllEffects();
  }
  audio().play(line);
}

}  // namespace

Phase6::Phase6() : SceneLayer(LockScope::OwnTouches) {
  announce("Glimmerlane : Phase6");
  demoClass::ZELPromotion_HideMoreButton();

  createSprite(*this, "P6_Background.png", kDesignCentre);
  for (size_t index = 0; index < particleSystems.size(); ++index) {
    particleSystems[index] = &AddParticle(*this, fmt::format("DressupParticle_{}.plist", index + 1), {1, 1200});
    // The systems wait silent until startEffect restarts one of them.
    particleSystems[index]->stopEmitting();
  }
  homeButton = &createSprite(*this, "menu.png", {65, 960}, kHomeButtonZ);
  homeButton->setScaleY(BtnScaleY);
  Create_PlayArea();

  scheduleOnce(&Phase6::Start_Vocal, kOpeningLineDelay);
  scheduleOnce(&Phase6::EnableKeyBack, kBackKeyDelay);
  Touch_Enable();
}

void Phase6::Create_PlayArea() {
  createPartner();
  characterLayer = &addChild(std::make_unique<Character>(Character::kInPhoto));
  Sprite& girlBlinkSprite = characterLayer->addClosedEyes();
  girlBlinkSprite.run(blinking());
  partnerButton = &createButton(kBringInPicture, 249);
  particleButton = &createButton("ImgBtnParticle.png", 117);
  cameraButton = &createButton("Camera Btn.png", 370);
  flashSprite = &createSprite(*this, "Img_FlashImage.png", kDesignCentre);
  flashSprite->setVisible(false);
}

void Phase6::createPartner() {
  // He starts at the outer position, in step with isPartnerIn being false, so the first press of
  // his button brings him in.
  partnerSprite = &createSprite(*this, "P6_Char_Boy.png", {kPartnerOutX, partnerInPosition.y});
  partnerSprite->setScale(kRestingScale);
  Sprite& partnerBlinkSprite = createSprite(*partnerSprite, "P6_Boy_EB.png", {103, 805});
  partnerBlinkSprite.run(blinking());
  partnerShadowSprite = &createSprite(*partnerSprite, "DS_shadow.png", {100, 57}, -1);
}

Sprite& Phase6::createButton(const std::string& picture, float y) {
  Sprite& button = createSprite(*this, picture, {677, y});
  button.setScale(kRestingScale);
  return button;
}

void Phase6::Start_Vocal() { audio().play("lets create some beautiful memories by clickng a photo.mp3"); }

void Phase6::onTouchesBegan(const Touch&) {
  if (homeButton->hit(touchPoint) && ready(*homeButton)) goHomeBy(*homeButton);

  if (presses(*cameraButton)) {
    take_Photo();
    Appriciation();
    Touch_Method(kPhotoLock);
    return;  // Nobody is taken hold of: the lock would swallow the release.
  }
  if (presses(*partnerButton)) {
    // The flag turns at the press and not when the slide ends, so it tells where he is heading.
    if (isPartnerIn) {
      sendPartnerOut();
    } else {
      bringPartnerIn();
    }
    Tap_Sound();
  } else if (presses(*particleButton)) {
    startEffect();
  }

  // The girl is taken hold of where her body was first placed, wherever she has been moved since.
  if (partnerSprite->hit(touchPoint) && partnerSprite->idle()) {
    holdPartner();
  } else if (characterLayer->body().hit(touchPoint)) {
    pose();
  }
}

void Phase6::onTouchesMoved(const Touch&) {
  if (partnerHeld) {
    partnerSprite->setPosition(clampedTo(kPartnerRange, touchPoint));
  } else if (girlHeld) {
    // A finger at (600, 500) is first clamped to (530, 430), which puts the layer at (130, 30). A
    // finger at (400, 400) puts it at (0, 0), her starting place.
    characterLayer->setPosition(clampedTo(kGirlRange, touchPoint) - kGirlHandle);
    // The controls go only once she is really dragged, so a mere tap, which flips her, leaves them
    // on screen. For the partner they go as soon as he is held.
    showControls(false);
  }
}

void Phase6::onTouchesEnded(const Touch& touch) {
  SceneLayer::onTouchesEnded(touch);
  letGo();
}

void Phase6::onKeyReleased(Key key) {
  if (key == Key::Back) returnToHub();
}

bool Phase6::presses(Sprite& button) {
  if (!button.hit(touchPoint) || !button.idle()) return false;
  // The button is busy for 0.4 + 0.2 + 1 = 1.6 seconds. That outlasts the partner's slide of 1
  // second, so a slide in and a slide out never run at once.
  button.run(sequence(eased(backOut, scaleTo(0.4f, {1.1f, 1})), scaleTo(0.2f, kRestingScale), delay(1)));
  return true;
}

void Phase6::take_Photo() {
  // The flash shows from the next frame on, so it is not in the picture.
  flashSprite->run(sequence(show(), delay(kFlashSeconds), hide()));
  run(sequence(delay(0.4f), SoundAction::create("Camera Click.mp3", 0.63f)));
  // The gallery is called only when the screenshot reports success.
  if (saveScreenshot(*this, buttons())) demoClass::saveToGallry(demoClass::kSharedPicture);
}

void Phase6::Appriciation() { voice.say(chance().pick(kPraiseLines)); }

void Phase6::bringPartnerIn() {
  isPartnerIn = true;
  partnerButton->setPicture(kSendOutPicture);
  partnerSprite->run(eased(backOut, moveTo(kPartnerMoveSeconds, partnerInPosition)));
  audio().play(kPartnerMoveSound);
  remark("hmm looking good together.mp3", partnerVocalPlayed, 2);
}

void Phase6::sendPartnerOut() {
  isPartnerIn = false;
  partnerButton->setPicture(kBringInPicture);
  // He leaves at the height he was dragged to: from (300, 560) he goes to (950, 560). The way back
  // in always ends at partnerInPosition, whatever height he left at.
  partnerSprite->run(eased(backIn, moveTo(kPartnerMoveSeconds, {kPartnerOutX, partnerSprite->position().y})));
  run(sequence(delay(0.5f), SoundAction::create(kPartnerMoveSound, 0.16f)));
}

void Phase6::startEffect() {
  Tap_Sound();
  // A system picked earlier is not stopped here, so effects can overlap.
  chance().pick(particleSystems)->restart();
}

void Phase6::holdPartner() {
  Tap_Sound();
  partnerHeld = true;
  showControls(false);
}

void Phase6::pose() {
  Tap_Sound();
  girlHeld = true;
  // Turning the sign mirrors her, and the next tap turns her back.
  characterLayer->setScaleX(-characterLayer->scale().x);
  characterLayer->shadow().setVisible(false);

  Sprite& body = characterLayer->body();
  // The body must be asked before the delay below is run on it, or it would always be busy. Each
  // pose renews the quiet time: with taps at 0, 2 and 4 seconds only the first can bring a remark.
  if (body.idle()) remark("select your favourite pose.mp3", poseVocalPlayed, 3);
  body.run(delay(kPoseQuietSeconds));
}

// Runs at the end of every touch, also one that held nobody, and when a touch is lost. Without the
// second case the controls would stay hidden.
void Phase6::letGo() {
  partnerHeld = false;
  girlHeld = false;
  if (leaving()) return;
  showControls(true);
  characterLayer->shadow().setVisible(true);
}

void Phase6::showControls(bool shown) {
  for (Node* button : buttons()) button->setVisible(shown);
  partnerShadowSprite->setVisible(shown);
}

}  // namespace glimmer
