/*
 * Runs the spa scene by passing touches on to the tray, the buttons and the treatments. A touch on
 * an icon goes to that tool's treatment, which calls back toolBegan; from then on moves go to the
 * tray first and to the treatment second. The tool goes home through toolEnd, called either when
 * the finger lifts or by a treatment whose work is done. currentTool and toolFinger_ together say
 * who holds what. Input is locked by turning touches off and scheduling Touch_Enable.
 */
#include "spa/Spa_View.h"

#include "common/Buttons.h"
#include "common/GameState.h"
#include "common/Sounds.h"
#include "platform/bridge/demoClass.h"
#include "platform/core/Log.h"
#include "platform/kit/HintAnimation.h"
#include "platform/kit/Kit.h"
#include "platform/scene/Actions.h"
#include "spa/Cucumbers.h"
#include "spa/Drying.h"
#include "spa/EyePatches.h"
#include "spa/Grooming.h"
#include "spa/Masking.h"
#include "spa/Sponging.h"
#include "spa/Washing.h"

namespace glimmer {

namespace {

using enum SpaTool;

constexpr int kHintZ = 27;
constexpr int kButtonZ = 50;

constexpr float kArrivalDelay = 1;
constexpr float kOpeningLock = 1.22f;
// Longer than the tray's flight of 0.5 s, so the tool is home and its icon back before touches are
// heard again.
constexpr float kReleaseLock = 0.7f;
constexpr float kSwellSeconds = 0.5f;
constexpr float kCompletionBurstDelay = 0.5f;
constexpr float kLeaveDelay = 0.5f;

/// A touch on one of these cuts her short, so that the opening line need not be sat through.
constexpr SpaTool kHushingIcons[]{RedCream, RedBrush, FirstShower};

}  // namespace

Spa_View::Spa_View() {
  announce("Glimmerlane : LevelScreen");
  demoClass::ZELPromotion_HideMoreButton();
  state.resetLook();
  Touch_Disable();

  addChild(std::make_unique<HintAnimation>("Common_Indication_Hand.png"), kHintZ);
  addTreatment<Masking>({RedBrush, YellowBrush, Spray});
  addTreatment<Washing>({FirstShower, SecondShower});
  addTreatment<Drying>({FirstTowel, SecondTowel});
  addTreatment<Cucumbers>({LeftCucumber, RightCucumber, CucumberShower});
  addTreatment<Grooming>({PimpleRemover, PimpleDotRemover, Tweezers});
  addTreatment<EyePatches>({LeftPatch, RightPatch});
  addTreatment<Sponging>({GlowSponge, ShinerSponge});

  // Touches stay off until the opening line has begun: Start_Vocal runs after 1 s and unlocks 1.22
  // s later, so 2.22 s after the start. The back key is enabled after 1 s.
  scheduleOnce(&Spa_View::Start_Vocal, kArrivalDelay);
  scheduleOnce(&Spa_View::EnabledKeyBack, kArrivalDelay);
  schedule(&Spa_View::viewDone);
}

template <class T>
void Spa_View::addTreatment(std::initializer_list<SpaTool> tools) {
  // The cast has to be made here: ToolHand is a private base, so make_unique could not convert a
  // Spa_View to it. The node tree owns the treatment, and treatments_ and treatmentOf_ only point
  // to it.
  Treatment& treatment = addChild(std::make_unique<T>(salon_, static_cast<ToolHand&>(*this)));
  treatments_.push_back(&treatment);
  for (const SpaTool tool : tools) treatmentOf_[tool] = &treatment;
}

Sprite& Spa_View::createButton(const std::string& picture, Vec2 position) {
  Sprite& button = createSprite(*this, picture, position, kButtonZ);
  button.setScaleY(BtnScaleY);
  return button;
}

void Spa_View::Start_Vocal() {
  salon_.voice.say("i need to look more beautiful i think i need a relaxing spa.mp3");
  scheduleOnce(&Spa_View::Touch_Enable, kOpeningLock);
}

void Spa_View::viewDone() {
  if (!salon_.progress.complete()) return;
  // Polling ends with the first success; otherwise the burst and the line would start again on
  // each later call.
  unschedule(&Spa_View::viewDone);
  nextButton.setVisible(true);
  nextButton.run(forever(swell(nextButton, kSwellSeconds)));
  salon_.particleLayer.ResetParticle(ParticleSetup::Burst::Completion, kDesignCentre, kCompletionBurstDelay);
  audio().play("PARTICLE.mp3");
  salon_.voice.say("hmm my skin is glowing.mp3");
}

// While a tool is in hand, only the finger that holds it is heard.

void Spa_View::onTouchesBegan(const Touch& touch) {
  // The whole screen waits for the cucumber shower's icon, so even the arrows and buttons are deaf
  // while that icon is growing or due to come back.
  if (currentTool != None || !salon_.tray.icon(CucumberShower).idle()) return;
  touchTray(touch.id);
  touchButtons();
}

void Spa_View::onTouchesMoved(const Touch& touch) {
  if (!holdsTool(touch)) return;
  salon_.tray.carry(currentTool, touchPoint);
  // drag may finish the work and call toolEnd, which empties the hand, so nothing after this may
  // count on currentTool.
  treatmentOf_.at(currentTool)->drag(currentTool, touchPoint);
}

void Spa_View::onTouchesEnded(const Touch& touch) {
  logDiagnostic("HiddenPos[{}]=Vec2(POSX*{:.0f},POSY*{:.0f});", ++touchEndCount, touchPoint.x, touchPoint.y);
  // Another finger lifting while a tool is held changes nothing.
  if (currentTool == None || holdsTool(touch)) toolEnd();
}

void Spa_View::onTouchLost(const Touch& touch) {
  if (!holdsTool(touch)) return;
  // Once the scene is being left, toolEnd must not run: it would show the buttons again and,
  // through lockInput, schedule Touch_Enable. The steps below do just the part that stops the
  // tool.
  if (!leaving()) {
    toolEnd();
    return;
  }
  // The tool stops its work and stays in the air, with the buttons put away and her eyes as they are.
  salon_.stopToolSound();
  treatmentOf_.at(currentTool)->putDown(currentTool);
  letGo();
}

void Spa_View::onKeyReleased(Key key) {
  if (key == Key::Back) returnToHub();
}

void Spa_View::touchTray(int finger) {
  ToolTray& tray = salon_.tray;
  if (std::ranges::any_of(kHushingIcons, [&](SpaTool tool) { return tray.icon(tool).hit(touchPoint); })) {
    salon_.voice.stop();
  }
  for (const auto arrow : {ToolTray::Arrow::Next, ToolTray::Arrow::Previous}) {
    if (!tray.canTurnPage(arrow, touchPoint)) continue;
    // Unfinished work is discarded while the old page is still the current one. The return after
    // the turn keeps one touch from also picking up a tool.
    resetAllInNextPrev();
    TapSound();
    tray.turnPage(arrow);
    return;
  }
  if (const SpaTool tool = tray.toolAt(touchPoint); tool != None) {
    toolFinger_ = finger;
    // toolAt offers only tools with an in-hand row, and each of those was given a treatment in the
    // constructor, so `at` finds one.
    treatmentOf_.at(tool)->pickUp(tool, touchPoint);
  }
}

void Spa_View::touchButtons() {
  if (menuButton.hit(touchPoint)) {
    leaveBy(menuButton, Destination::Hub);
  } else if (nextButton.hit(touchPoint) && nextButton.visible()) {
    leaveBy(nextButton, Destination::Studio);
  }
}

void Spa_View::resetAllInNextPrev() {
  for (Treatment* treatment : treatments_) treatment->discard();
  // Comes after the discards, so that it reads the covered flag as they have left it.
  salon_.face.EyeOpen();
}

void Spa_View::toolBegan(SpaTool tool) {
  currentTool = tool;
  Tap_Sound();
  HideOnShare();
  salon_.tray.takeOut(tool, touchPoint);
  prompts_.pickedUp(tool, salon_.progress, salon_.voice);
}

/// The end of a touch with an empty hand locks input too.
void Spa_View::toolEnd() {
  lockInput(kReleaseLock);
  salon_.stopToolSound();
  ShowOnShare();
  // The hand is emptied before putDown runs, so a nested toolEnd would find no tool and return
  // early.
  const SpaTool tool = std::exchange(currentTool, None);
  if (tool == None) return;

  logDiagnostic("tool end {} ", static_cast<int>(tool));
  treatmentOf_.at(tool)->putDown(tool);
  salon_.tray.flyHome(tool);
  // After the second towel her eyes stay as the treatment left them.
  if (tool != SecondTowel) salon_.face.EyeOpen();
}

void Spa_View::lockInput(float seconds) {
  Touch_Disable();
  scheduleOnce(&Spa_View::Touch_Enable, seconds);
}

void Spa_View::setButtonsVisible(bool visible) {
  menuButton.setVisible(visible);
  nextButton.setVisible(visible);
}

void Spa_View::leaveBy(Sprite& button, Destination destination) {
  Touch_Disable();
  // An unlock still pending from lockInput would otherwise turn touches back on while the scene is
  // closing.
  unschedule(&Spa_View::Touch_Enable);
  TapSound();
  navigationTarget = destination;
  button.run(swell(button, kSwellSeconds));
  loadingLayer.Show_Loading();
  scheduleOnce(&Spa_View::navigate, kLeaveDelay);
}

void Spa_View::navigate() {
  audio().stopAllEffects();
  navigateTo(navigationTarget);
}

}  // namespace glimmer
