/*
 * Runs the dress-up scene, in which the player dresses the girl, then finishes, shares the look or
 * moves on. The constructor brings the saved designs up to date and builds the girl, the wardrobe
 * and the buttons. A touch is offered to the buttons first and goes to the wardrobe if none takes
 * it, while moving fingers steer her eyes. The wardrobe reports back through two hooks, one to
 * lock input and one to set the done button pulsing. `finishLook` then swaps that button for the
 * camera.
 */
#include "dressup/DressupNew.h"

#include "common/Buttons.h"
#include "common/Navigation.h"
#include "common/SavedDesigns.h"
#include "common/Screenshot.h"
#include "platform/bridge/demoClass.h"
#include "platform/core/Log.h"
#include "platform/kit/Kit.h"
#include "platform/scene/Actions.h"

namespace glimmer {

namespace {

constexpr int kButtonZ = 100;
constexpr int kNextButtonZ = 50;
constexpr Vec2 kButtonScale{1, BtnScaleY};
constexpr float kPulseDepth = 0.1f;

constexpr float kStartUpLock = 4;
/// Until the fade into the scene is over.
constexpr float kArrivalDelay = 1;
constexpr float kCompletionBurstDelay = 1;
constexpr float kLoadingSeconds = 0.5f;

/// Her eyes follow a finger between the category buttons and the side panel.
constexpr float kGazeLeft = 173.34f;
constexpr float kGazeRight = 583.67f;

}  // namespace

DressupNew::DressupNew() {
  announce("Glimmerlane : Dressup");
  demoClass::ZELPromotion_HideMoreButton();
  // Done before the girl and the wardrobe are built, so that both start from counters that agree
  // with the files.
  SavedDesigns::shoes.load();
  SavedDesigns::necklaces.load();

  particleLayer = &ParticleSetup::create(*this);
  backgroundSprite = &createSprite(*this, "DS_Backgrounds_ipad.png", kDesignCentre);
  backgroundSprite->run(delay(kStartUpLock));
  characterLayer = &addChild(std::make_unique<Character>(Character::kInDressUp));
  createWardrobe();

  homeButton = &createButton("menu.png", {65, 955}, kButtonZ);
  doneButton = &createButton("done.png", {696.49f, 62.74f}, kButtonZ);
  cameraButton = &createButton("Setting_4_1.png", {200, 955}, kButtonZ);
  cameraButton->setVisible(false);
  nextButton = &createButton("next.png", {704, 955}, kNextButtonZ);
  loadingLayer = &LoadingOverlay::Create_Loading(*this, "LoadingScreenDot.png");

  scheduleOnce(&DressupNew::Start_Vocal, kArrivalDelay);
  // Until this runs, the Back key does nothing, as the layer's own key listener is switched off.
  scheduleOnce(&DressupNew::EnabledKeyBack, kArrivalDelay);
}

void DressupNew::createWardrobe() {
  Wardrobe::Hooks hooks{.lockInput = [this](float seconds) { Touch_Method(seconds); },
                        .everyCategoryUsed = [this] { pulseDoneButton(); }};
  wardrobe = &addChild(std::make_unique<Wardrobe>(*this, *characterLayer, *particleLayer, std::move(hooks)));
}

Sprite& DressupNew::createButton(const std::string& picture, Vec2 position, int zOrder) {
  Sprite& button = createSprite(*this, picture, position, zOrder);
  button.setScale(kButtonScale);
  return button;
}

void DressupNew::Start_Vocal() { audio().play("its time for dresup can you help me.mp3"); }

void DressupNew::onTouchesBegan(const Touch& touch) {
  if (startingUp()) return;
  const auto pressed = [this](const Sprite* button) {
    // Visibility counts because the done and camera buttons replace each other, and a hidden one
    // must not swallow a touch.
    return button->visible() && ready(*button) && button->hit(touchPoint);
  };
  if (pressed(homeButton)) {
    goHome();
  } else if (pressed(nextButton)) {
    goToPhoto();
  } else if (pressed(doneButton)) {
    finishLook();
  } else if (pressed(cameraButton)) {
    shareLook();
  } else {
    // Passes on the touch's own location, not `touchPoint`, which has been converted to this
    // layer's space.
    wardrobe->press(touch.location);
  }
}

void DressupNew::onTouchesMoved(const Touch&) {
  // Outside the strip her eyes stay as they last were, until the touch ends or is lost.
  if (touchPoint.x > kGazeLeft && touchPoint.x < kGazeRight) characterLayer->DoEyeRotation(touchPoint);
}

void DressupNew::onTouchesEnded(const Touch& touch) {
  if (startingUp()) return;
  logDiagnostic("Vec2({:.2f}*POSX,{:.2f}*POSY)", touchPoint.x, touchPoint.y);
  if (!wardrobe->pickAt(touch.location)) characterLayer->StopEyeRotation();
}

void DressupNew::onTouchLost(const Touch&) {
  // While the scene fades out her eyes stay put, so that the picture does not jump.
  if (!leaving()) characterLayer->StopEyeRotation();
}

void DressupNew::onKeyReleased(Key key) {
  if (key == Key::Back) gotolevel();
}

void DressupNew::pulseDoneButton() {
  // Swings the width between 1 and 0.9 once a second, until `finishLook` stops it.
  doneButton->run(forever(sequence(scaleTo(0.5f, kButtonScale - kPulseDepth), scaleTo(0.5f, kButtonScale))));
}

void DressupNew::finishLook() {
  audio().play("right tick mark.mp3");
  audio().play("wow i am looking beautiful thank you for the help.mp3");
  particleLayer->ResetParticle(ParticleSetup::Burst::Completion, {0, 0}, kCompletionBurstDelay);

  wardrobe->putAway();
  // The pulse repeats forever, so it has to be stopped explicitly.
  doneButton->stopActions();
  doneButton->setVisible(false);
  cameraButton->setVisible(true);
  nextButton->run(
      forever(sequence(scaleTo(0.2f, kButtonScale - kPulseDepth), scaleTo(0.2f, kButtonScale + kPulseDepth))));
}

void DressupNew::shareLook() {
  TapSound();
  pressButton(*cameraButton);
  // The three buttons are all on show once the look is finished. The hidden done button is left
  // out, as the screenshot would make it visible again. Sharing opens only when the new picture
  // was written.
  if (saveScreenshot(*this, {cameraButton, homeButton, nextButton})) demoClass::Open_Share_Sheet();
}

void DressupNew::goToPhoto() {
  TapSound();
  nextButton->run(swell(*nextButton, 0.5f));
  navigateTo(Destination::Photo);
}

void DressupNew::goHome() {
  // Comes before the tap sound, which it would otherwise cut off.
  audio().stopAllEffects();
  TapSound();
  pressButton(*homeButton);
  loadingLayer->Show_Loading();
  // Leaves the loading overlay half a second on screen before the change of scene.
  scheduleOnce(&DressupNew::gotolevel, kLoadingSeconds);
}

// Also called straight from the Back key, which skips the overlay and the wait.
void DressupNew::gotolevel() { returnToHub(); }

}  // namespace glimmer
