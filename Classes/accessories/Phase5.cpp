/*
 * Runs the shoe design scene, in which tiles from three categories dress a preview and a slider
 * tints the piece of the open category. A tile acts when the finger lifts: pick updates the
 * selection in the game state, then the tray's mark, the preview and the slider. kCategories holds
 * what differs between the categories, and the index of the open panel selects the entry for both
 * picks and hue changes. Done hands the preview's pictures over to be saved.
 */
#include "accessories/Phase5.h"

#include "accessories/DesignExits.h"
#include "common/Buttons.h"
#include "common/HueSlider.h"
#include "common/Navigation.h"
#include "common/SavedDesigns.h"
#include "common/Sounds.h"
#include "platform/bridge/demoClass.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Actions.h"

namespace glimmer {

namespace {

using Piece = ShoePreview::Piece;

constexpr TilePanel::Fitting kNextArrow{"Makeup_next.png", {716, 223}};
constexpr TilePanel::Fitting kPrevArrow{"Makeup_pre.png", {54, 223}};
constexpr TilePanel::Layout kModelTray{{"P5_DownPanel1.png", {388, 89}}, kNextArrow, kPrevArrow, 4, {89, 92}, {200, 0}};
constexpr TilePanel::Layout kTrimTray{{"P5_DownPanel.png", {388, 89}}, kNextArrow, kPrevArrow, 5, {79, 92}, {155, 0}};

struct Category {
  Piece piece;
  Vec2 button;
  const char* prompt;
  TilePanel::Layout layout;
  const char* tilePattern;
  int itemCount;
  // Pointers to members let one pick and one valueChanged serve each category. The selection is
  // the number of the chosen item, with 0 for none.
  int GameState::*selection;
  float GameState::*hue;
};

// clang-format off
constexpr Category kCategories[]{
    {Piece::Shoe, {52, 752}, "select your favourite footwear.mp3", kModelTray, "P5_Shoes_Thumb_{}.png", 7,
     &GameState::ShoeseViewShoes, &GameState::ShoesColorFlag},
    {Piece::ClipArt, {52, 567}, "choose some nice accesories.mp3", kTrimTray, "P5_ClipArt_Thumb_{}.png", 20,
     &GameState::ClipArtFlag, &GameState::TiaraFlagColor},
    {Piece::Belt, {52, 384}, "select your favourite one.mp3", kTrimTray, "P5_Belt_Thumb_{}.png", 9,
     &GameState::beltNumber, &GameState::TiaraFlagColor},
};
// clang-format on

constexpr int kHomeZ = 100;
constexpr int kSliderZ = 1501;

constexpr float kVocalDelay = 1;
constexpr float kBackKeyDelay = 2;
constexpr float kPickLock = 0.5f;
constexpr float kBurstDelay = 0.3f;

}  // namespace

Phase5::Phase5() : SceneLayer(LockScope::OwnTouches) {
  announce("Glimmerlane : Phase5");
  demoClass::ZELPromotion_HideMoreButton();
  SavedDesigns::shoes.load();
  // The scene starts with nothing chosen; the stored hues are left as they are.
  for (const Category& category : kCategories) state.*category.selection = 0;

  particleLayer = &ParticleSetup::create(*this);
  // Comes before the side panel, because categoryOpened uses the slider that is created here.
  Create_PlayArea();
  CreateSidePannel();

  scheduleOnce(&Phase5::Start_Vocal, kVocalDelay);
  scheduleOnce(&Phase5::EnableKeyBack, kBackKeyDelay);
  Touch_Enable();
}

void Phase5::Create_PlayArea() {
  createSprite(*this, "P5_Background.png", kDesignCentre);
  preview = &addChild(std::make_unique<ShoePreview>());
  hueSlider = &createHueSlider(*this, {730, 543.95f}, kSliderZ, [this](float hue) { valueChanged(hue); });

  doneButton = &createSprite(*this, "done.png", {627.6f, 955});
  doneButton->setScaleY(0.85f);
  homeButton = &createSprite(*this, "menu.png", {65, 955}, kHomeZ);
  homeButton->setScaleY(BtnScaleY);
}

void Phase5::CreateSidePannel() {
  createSprite(*this, "P5_Btn_Side_Panel.png", {60, 574});
  panels = &CategoryPanels::create(*this, {.buttonPattern = "P5_Btn_{}.png",
                                           .arrowSound = "arrow tap.mp3",
                                           .parkingPlace = {0, -500},
                                           .lockInput = [this](float seconds) { Touch_Method(seconds); },
                                           .categoryOpened = [this] { categoryOpened(); }});
  // Panels are added in the order of kCategories, so that openCategory is also an index into that
  // table.
  for (const Category& category : kCategories) {
    const auto items = TilePanel::numberedItems(category.tilePattern, category.itemCount);
    panels->add(category.button, category.prompt, std::make_unique<TilePanel>(category.layout, items));
  }
}

void Phase5::Start_Vocal() { audio().play("its time to design the shoes.mp3"); }

void Phase5::onTouchesBegan(const Touch& touch) {
  if (doneButton->hit(touchPoint)) {
    acknowledgeDone(*doneButton);
    Take_Photo();
  } else if (homeButton->hit(touchPoint)) {
    goHomeBy(*homeButton);
  } else {
    panels->press(touch.location);
  }
}

void Phase5::onTouchesEnded(const Touch& touch) {
  SceneLayer::onTouchesEnded(touch);
  // Items count from 1, so 0 means that no tile lies under the finger.
  if (const int item = panels->openPanel().itemAt(touch.location)) pick(item);
}

void Phase5::onKeyReleased(Key key) {
  if (key != Key::Back) return;
  // Input is cut off first, so that nothing more is picked or pressed on the way to the hub.
  DisableTouch();
  DisableKeyBack();
  returnToHub();
}

/// The belts leave the slider as it is: their hue is stored with the clip-art's, so it may not be their own.
void Phase5::categoryOpened() {
  logDiagnostic("Which Side Panle == {}", panels->openCategory() + 1);
  const Category& category = kCategories[panels->openCategory()];
  if (category.piece == Piece::Belt) return;
  hueSlider->setValue(state.*category.hue);
  // Needed because taking a belt off shrinks the slider to 0.
  hueSlider->setScale(1);
}

void Phase5::valueChanged(float hue) {
  logDiagnostic("{:f}", hue);
  const Category& category = kCategories[panels->openCategory()];
  preview->tintable(category.piece).setHue(hue);
  // Clip-art and belt name the same hue field, so tinting a belt also changes the value that the
  // slider takes when the clip-art is next opened.
  state.*category.hue = hue;
}

/// A pick of the chosen item takes it off.
void Phase5::pick(int item) {
  const Category& category = kCategories[panels->openCategory()];
  int& selection = state.*category.selection;
  // With 3 chosen, a tap on 3 gives before 3 and selection 0, and a tap on 5 gives before 3 and
  // selection 5. selection refers into the game state, so this line also stores the choice.
  const int before = std::exchange(selection, item == selection ? 0 : item);

  panels->openPanel().shake(item);
  panels->openPanel().moveMark(before, selection);
  Touch_Method(kPickLock);
  audio().play("sub panel tap.mp3");

  preview->show(category.piece, selection);
  hueSlider->setValue(0);
  // categoryOpened does not bring up the slider for belts, so picking one does it here; taking the
  // belt off hides it.
  if (category.piece == Piece::Belt) hueSlider->setScale(selection == 0 ? 0 : 1);
  if (selection == 0) return;
  if (category.piece != Piece::Belt) logDiagnostic("eyaball Flag == {}", selection);
  celebrate(category.piece);
}

void Phase5::celebrate(Piece piece) {
  if (piece == Piece::Shoe) {
    doneButton->stopActions();
    // The width swings between 1.1 and 1 and the height between 0.9 and 0.7, which keeps the
    // button flattened, as its first height scale of 0.85 does.
    doneButton->run(forever(sequence(scaleTo(0.5f, {1.1f, 0.9f}), scaleTo(0.3f, {1, 0.7f}))));
  }
  particleLayer->ResetParticle(ParticleSetup::Burst::Small, preview->tintable(piece).position(), kBurstDelay);
  if (chance().oneIn(2)) randum_Appreciation();
}

void Phase5::randum_Appreciation() { voice.say(chance().pick(kOutfitPraiseLines)); }

void Phase5::Take_Photo() { saveAndLeave(SavedDesigns::shoes, preview->designPictures()); }

}  // namespace glimmer
