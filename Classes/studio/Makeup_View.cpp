/*
 * Builds the makeup scene and directs its touches. Taps on the panels and the slider go to
 * choices_, while a drag either moves a caught tool, which paints through paintSupply_, or turns
 * her eyes. Catching a tool clears the panels and corner buttons away, and letting go brings them
 * back. A step is done when choices_ reports it or when its tool is picked up, and the last one
 * sets off a single celebration. Both exit buttons store the choices, wait a second, take the
 * picture and navigate.
 */
#include "studio/Makeup_View.h"

#include <algorithm>

#include "common/GameState.h"
#include "common/HueSlider.h"
#include "common/Sounds.h"
#include "platform/bridge/demoClass.h"
#include "platform/graphics/TextureCache.h"
#include "platform/kit/Kit.h"
#include "platform/scene/Actions.h"
#include "studio/StudioVoice.h"

namespace glimmer {

namespace {

constexpr int kCharacterZ = 1;
constexpr int kPanelZ = 15;
constexpr int kToolZ = 20;
constexpr int kCornerButtonZ = 50;
constexpr int kSliderZ = 90;

constexpr float BtnScaleX = 1.25f;
constexpr int kDimmed = 200;

constexpr float kBackKeyDelay = 1;
constexpr float kPickUpCheckDelay = 0.3f;
constexpr float kCelebrationDelay = 0.5f;
constexpr float kResetCoolDown = 1;
constexpr float kLeaveDelay = 1;

void OtherButton_Sound() { TapSound(); }

// Shrinks the button to nine tenths, from {1.25, 1} to {1.125, 0.9}, and back, in 0.4 seconds
// altogether.
ActionPtr cornerPress() {
  constexpr Vec2 kFullSize{BtnScaleX, 1};
  return sequence(scaleTo(0.2f, kFullSize * 0.9f), scaleTo(0.2f, kFullSize));
}

}  // namespace

Makeup_View::Makeup_View() {
  // Comes before the first sprite, so that no picture loaded for this scene is cleared again.
  textures().clear();
  demoClass::ZELPromotion_HideMoreButton();
  announce("Glimmerlane : MakeUp_View");

  createSprite(*this, "Makup_BG_ipad.png", kDesignCentre);
  // Sets Makeover, which Create_Move_Objects hands on as a reference, so it has to run before
  // that.
  Create_Character();
  Create_Bottom_Panel();
  Create_Hair_Panel();
  Create_EyeBall_Panel();
  Create_Lipstick_Panel();
  Create_Blush_Panel();
  Create_EyeLash_Panel();
  Create_EyeShadow_Panel();
  Create_Move_Objects();
  Hue_Slider = &createHueSlider(*this, {100, 502}, kSliderZ, [this](float hue) { valueChanged(hue); });
  Reset_Button = &createCornerButton("Common_Reset_Button.png", {59 + I5_Width, 844}, &Makeup_View::Reset_Action);
  Home_Button = &createCornerButton("menu.png", {59 + I5_Width, 959}, &Makeup_View::Level_Action);
  Next_Button = &createCornerButton("Common_Setting_next.png", {704 - I5_Width, 960}, &Makeup_View::Nextt_Action);
  Particle_Layer = &ParticleSetup::create(*this);
  Loading_Layer = &LoadingOverlay::Create_Loading(*this);
  StudioVoice& voice = addChild(std::make_unique<StudioVoice>());
  // The choreography keeps its own copy of the panel table, so all six panels must be in it by
  // now.
  panelShow_ = &addChild(std::make_unique<PanelChoreography>(*Bar_Layer, panels_));
  // Made last, because it takes references to nearly all the parts created above.
  choices_ = &addChild(
      std::make_unique<StudioChoices>(StudioChoices::Parts{*Char_Layer, *Bar_Layer, panels_, *panelShow_, *handTools_,
                                                           *paintSupply_, voice, *Hue_Slider, *Particle_Layer},
                                      inputLock(), [this](StudioTool tool) { stepDone(tool); }));

  // The side panels start out of view. Hair is the bar's first active tool, so its panel is put in
  // place without a slide.
  panels_[StudioTool::Hair]->setPosition({0, 0});
  choices_->showHueSlider(true);
  scheduleOnce(&Makeup_View::EnabledKeyBack, kBackKeyDelay);
}

void Makeup_View::Create_Character() {
  Char_Layer = &addChild(std::make_unique<StudioGirl>(), kCharacterZ);
  Makeover = &Char_Layer->makeover();
}

void Makeup_View::Create_Bottom_Panel() {
  // choices_ is still null here. The callback reads it only on a tap, by which time the
  // constructor has filled it.
  Bar_Layer = &addChild(std::make_unique<BottomBar>(inputLock(), [this](StudioTool tool) { choices_->switchTo(tool); }),
                        kPanelZ);
}

void Makeup_View::createPanel(const SidePanel::Config& config, void (Makeup_View::*itemTapped)(int)) {
  // The slot comes from the config, so the panels can be created in any order.
  panels_[config.tool] =
      &addChild(std::make_unique<SidePanel>(config, inputLock(), std::bind_front(itemTapped, this)), kPanelZ);
}

void Makeup_View::Create_Move_Objects() {
  handTools_ = &addChild(std::make_unique<HandTools>(), kToolZ);
  paintSupply_ = &addChild(std::make_unique<PaintSupply>(*Makeover), kToolZ);
}

MenuItem& Makeup_View::createCornerButton(const std::string& picture, Vec2 position, void (Makeup_View::*action)()) {
  MenuItem& button =
      createMenu(*this, kCornerButtonZ).addItem(picture, position, [this, action](MenuItem&) { (this->*action)(); });
  button.setScale({BtnScaleX, 0.9f});
  return button;
}

PagedPanel::InputLock Makeup_View::inputLock() {
  return [this](float seconds) { Touch_Method(seconds); };
}

void Makeup_View::showCornerButtons(bool shown) {
  for (MenuItem* button : {Home_Button, Next_Button, Reset_Button}) button->setVisible(shown);
}

void Makeup_View::onTouchesBegan(const Touch&) {
  const std::optional<StudioTool> tool = handTools_->pickUp(touchPoint);
  // With no tool under the finger the panels stay, and the moves that follow turn her eyes.
  if (!tool) return;
  Hide_Settings();
  Tap_Sound();
  AllPanel_Out();
  // Picking the tool up is enough to complete its step; no stroke has to land on her face.
  Tool_Used[*tool] = true;
  paintSupply_->startPainting(*tool);
  scheduleOnce(&Makeup_View::CheckViewDone, kPickUpCheckDelay);
}

void Makeup_View::onTouchesMoved(const Touch&) {
  if (handTools_->holding()) {
    handTools_->follow(touchPoint);
  } else {
    Char_Layer->Eye_Rotate(touchPoint);
  }
}

void Makeup_View::onTouchesEnded(const Touch& touch) {
  SceneLayer::onTouchesEnded(touch);
  letGo();
}

// A lost touch ends like a lifted finger; otherwise the tool would stay in the hand and the panels
// out of view.
void Makeup_View::onTouchLost(const Touch&) { letGo(); }

void Makeup_View::letGo() {
  if (leaving()) {
    // The leaving picture stays as the finger left it: the tool where it is, her eyes where they look.
    paintSupply_->stopPainting();
    // This only clears the held pointer, so unlike release() it also works with an empty hand.
    handTools_->putDown();
    return;
  }
  // An empty hand means that this touch was turning her eyes, and the panels never left.
  if (!handTools_->holding()) {
    Char_Layer->StopEyeRotation();
    return;
  }
  paintSupply_->stopPainting();
  handTools_->release();
  AllPanel_In();
  Show_Settings();
}

void Makeup_View::onKeyReleased(Key key) {
  if (key == Key::Back) returnToHub();
}

void Makeup_View::stepDone(StudioTool tool) {
  Tool_Used[tool] = true;
  CheckViewDone();
}

void Makeup_View::CheckViewDone() {
  // Runs after each step, so it has to stay quiet both before the last one and after the
  // celebration has been scheduled.
  if (completed_ || !std::ranges::all_of(Tool_Used, std::identity())) return;
  // Set before the delay, or another step within that half second would schedule a second
  // celebration.
  completed_ = true;
  scheduleOnce(&Makeup_View::Compete_particle, kCelebrationDelay);
}

void Makeup_View::Compete_particle() {
  // A press that is still running would pull at the same scale as the endless pulse.
  Next_Button->stopActions();
  Next_Button->run(forever(sequence(scaleTo(0.3f, {1.1f, 0.9f}), scaleTo(0.3f, {1, 0.8f}))));
  audio().stopAllEffects();
  audio().play("oh wow i am looking beautiful thank you so much.mp3");
  Particle_Layer->ResetParticle(ParticleSetup::Burst::Completion, kDesignCentre, 0);
}

void Makeup_View::Reset_Action() {
  // The press and the cool-down keep the button busy for 0.4 + 1 = 1.4 seconds, and taps in that
  // time do nothing.
  if (!Reset_Button->idle()) return;
  OtherButton_Sound();
  Reset_Button->run(sequence(cornerPress(), delay(kResetCoolDown)));

  choices_->takeEverythingOff();
}

void Makeup_View::Level_Action() { beginLeaving(*Home_Button, &Makeup_View::Navigate_To_Level); }

void Makeup_View::Nextt_Action() {
  Reset_Button->setOpacity(kDimmed);
  beginLeaving(*Next_Button, &Makeup_View::Navigate_To_Dressup);
}

void Makeup_View::beginLeaving(Node& button, void (Makeup_View::*navigate)()) {
  // The choices are stored at the tap, a second before the scene changes.
  state.EyeBallFlag = panels_[StudioTool::EyeLens]->chosen();
  state.HairFlag = panels_[StudioTool::Hair]->chosen();
  state.isMakeupMaintain = true;
  // Comes before the wait, during which another tap could schedule a second navigation.
  Touch_Disable();
  audio().stopAllEffects();
  OtherButton_Sound();
  button.run(cornerPress());
  Loading_Layer->Show_Loading();
  scheduleOnce(navigate, kLeaveDelay);
}

void Makeup_View::exportAndOpen(Destination destination) {
  // The picture is taken while the scene and its makeover layer are still there; navigating may
  // end both.
  Makeover->Take_ScreenShot();
  navigateTo(destination);
}

}  // namespace glimmer
