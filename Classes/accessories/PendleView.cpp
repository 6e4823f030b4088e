/*
 * Runs the necklace scene: touches go to the popup while it is open, and otherwise to the buttons
 * and then to the strip and slots. Chains and pendants are worn at a tap; stones and decorations
 * travel as a drag that begins in touchItems, follows its finger and ends in a drop or a cancel. A
 * placed stone opens the gem popup on its slot. The touch handlers share drag_, which holds one
 * finger's drag at a time.
 */
#include "accessories/PendleView.h"

#include "accessories/DesignExits.h"
#include "common/Buttons.h"
#include "common/Navigation.h"
#include "common/SavedDesigns.h"
#include "common/Sounds.h"
#include "common/TallLayout.h"
#include "platform/bridge/demoClass.h"
#include "platform/core/Random.h"
#include "platform/kit/Kit.h"
#include "platform/kit/SoundAction.h"
#include "platform/scene/Actions.h"

namespace glimmer {

namespace {

/// A sound that runs as an action of the scene's layer. The arrows wait until the layer is idle again.
struct TimedSound {
  const char* file;
  float seconds;

  ActionPtr action() const { return SoundAction::create(file, seconds); }
};

constexpr TimedSound kToolVoices[]{{"choose your favourite chain.mp3", 1.54f},
                                   {"pick a nice pendant.mp3", 1.17f},
                                   {"lets add some beats and decorate it.mp3", 2.32f},
                                   {"add some more decorative items.mp3", 2.37f}};
constexpr TimedSound kSparkle{"Sparkle 4.mp3", 1.12f};
constexpr TimedSound kStonePlacedVoice{"let's make it more stylish.mp3", 2.24f};

/// Half of the draws are silent.
constexpr std::array kPraiseDraws{"i love this one.mp3", "", "beautiful.mp3", "", "", "perfect.mp3", "", "awesome.mp3",
                                  "so different.mp3",    ""};
constexpr const char* kItemTap = "sub panel tap.mp3";

constexpr Vec2 kChainBurst{396, 604};
constexpr Vec2 kPendantBurst{393, 569};
constexpr int kPopupZ = 10;
constexpr int kHomeButtonZ = 100;

constexpr float kOpeningVoiceDelay = 1;
constexpr float kBackKeyDelay = 2;
constexpr float kTapLock = 0.5f;
constexpr float kMissedDropLock = 1;

}  // namespace

PendleView::PendleView() : SceneLayer(LockScope::OwnTouches) {
  announce("Glimmerlane : PendleView");
  demoClass::ZELPromotion_HideMoreButton();
  SavedDesigns::necklaces.load();

  createTallBackground(*this, "view4Background.png");
  particleLayer = &ParticleSetup::create(*this);
  Create_PlayArea();
  necklace_.emplace(*this);
  doneButton = &createSprite(*this, "done.png", {627.6f, 1065});
  // Stays at scale 0 until a chain is picked, whose pulse brings the button into view.
  doneButton->setScale(0);
  homeButton = &createSprite(*this, "menu.png", {65, 1065}, kHomeButtonZ);

  scheduleOnce(&PendleView::Start_Vocal, kOpeningVoiceDelay);
  scheduleOnce(&PendleView::EnableKeyBack, kBackKeyDelay);
  Touch_Enable();
}

void PendleView::Create_PlayArea() {
  createSprite(*this, "view4Mainpanel.png", {51, 446});
  createSprite(*this, "view4Base.png", {201, 255});
  strip_.emplace(*this);
  gemPopup = &addChild(std::make_unique<GemPopup>(), kPopupZ);
}

void PendleView::Start_Vocal() { audio().play("its time to design the ornaments.mp3"); }

void PendleView::RandomVocal() { praise_.say(chance().pick(kPraiseDraws)); }

void PendleView::onTouchesBegan(const Touch& touch) {
  if (gemPopup->popupOpen()) touchPopup();
  // Asked again because touchPopup may have closed the popup; the same touch then goes on to the
  // scene.
  if (gemPopup->popupOpen()) return;
  touchButtons();
  touchItems(touch.id);
}

void PendleView::touchPopup() {
  // Next waits until the layer is idle, Previous does not. A refused arrow falls through to the
  // gems at that point.
  ThumbPager& gems = gemPopup->gems();
  if (gemPopup->closeButtonAt(touchPoint)) {
    TapSound();
    Touch_Method(kTapLock);
    gemPopup->close();
  } else if (const auto arrow = gems.arrowAt(touchPoint); arrow && (idle() || arrow == ThumbPager::Arrow::Previous)) {
    Touch_Method(kTapLock);
    gems.turnPage(*arrow);
  } else if (const auto gem = gems.itemAt(touchPoint)) {
    popupthumbselected(*gem);
  }
}

void PendleView::touchButtons() {
  if (doneButton->hit(touchPoint)) {
    acknowledgeDone(*doneButton);
    Take_Photo();
  } else if (homeButton->hit(touchPoint)) {
    goHomeBy(*homeButton);
  } else if (const auto arrow = strip_->arrowAt(touchPoint); arrow && idle()) {
    // Sounds run as actions keep the layer busy: after a chain is picked, the strip's arrows do
    // nothing for at least the sparkle's 1.12 seconds.
    Touch_Method(kTapLock);
    strip_->turnPage(*arrow);
  } else if (const auto tool = strip_->toolAt(touchPoint)) {
    audio().play("main panel tap.mp3");
    WhitchToolIsSelected(*tool);
  }
}

void PendleView::touchItems(int finger) {
  const auto item = strip_->itemAt(touchPoint);
  // The strip is tried before the necklace. While a drag is under way another finger can still
  // pick a chain or a pendant, but cannot begin a second drag.
  if (item && !isDragged(strip_->tool())) {
    WhitchThumbselected(*item);
  } else if (item && !drag_) {
    audio().play(kItemTap);
    drag_ = Drag{.finger = finger, .tool = strip_->tool(), .item = *item};
  } else if (NecklaceSlot* slot = necklace_->slotAt(touchPoint); slot && !drag_) {
    drag_ = Drag{.finger = finger, .slot = slot};
  }
}

void PendleView::WhitchToolIsSelected(NecklaceTool tool) {
  strip_->selectTool(tool);
  Tap_Sound();
  // insert reports true only when the tool was not yet in the set, so each prompt is started once
  // per scene.
  const bool firstTime = toolVoicePlayed.insert(tool).second;
  if (!firstTime) return;
  if (tool != NecklaceTool::Stones) audio().stopAllEffects();
  run(kToolVoices[indexOf(tool)].action());
}

void PendleView::WhitchThumbselected(int selectedThumb) {
  const bool isChain = strip_->tool() == NecklaceTool::Chains;
  audio().play(kItemTap);
  RandomVocal();
  run(kSparkle.action());
  particleLayer->ResetParticle(ParticleSetup::Burst::Small, isChain ? kChainBurst : kPendantBurst, 0);
  necklace_->wear(strip_->tool(), selectedThumb);
  strip_->markChosen(selectedThumb);
  if (!isChain) return;
  chainNumber = selectedThumb;
  // Without the stop, each further chain would add another endless pulse to the button.
  doneButton->stopActions();
  doneButton->run(forever(sequence(scaleTo(0.5f, 1.1f), scaleTo(0.3f, 1))));
}

void PendleView::popupthumbselected(int touchedGem) {
  RandomVocal();
  audio().play(kItemTap);
  gemPopup->setGem(touchedGem);
}

void PendleView::onTouchesMoved(const Touch& touch) {
  if (!drags(touch)) return;
  if (drag_->slot) {
    drag_->slot->setPosition(touchPoint);
  } else {
    strip_->carry(drag_->tool, drag_->item, touchPoint);
  }
}

void PendleView::onTouchesEnded(const Touch& touch) {
  SceneLayer::onTouchesEnded(touch);
  if (!drags(touch)) return;
  if (drag_->slot) {
    necklace_->release(*drag_->slot);
  } else if (drag_->tool == NecklaceTool::Stones) {
    dropStone(drag_->item);
  } else {
    dropDecoration(drag_->item);
  }
  drag_.reset();
}

void PendleView::onTouchLost(const Touch& touch) {
  if (!drags(touch)) return;
  // When the scene is being left the drag is just forgotten; otherwise its sprite is sent back to
  // its place.
  if (leaving()) {
    drag_.reset();
  } else {
    cancelDrag();
  }
}

void PendleView::dropDecoration(int decoration) {
  constexpr NecklaceTool kTool = NecklaceTool::Decorations;
  // The slot's middle must lie in the dragged thumbnail's box, so the box is read before the
  // thumbnail is sent home. An occupied slot gives up its item, a stone with its gem included.
  if (NecklaceSlot* slot = necklace_->slotWithin(strip_->boxOf(kTool, decoration))) {
    slot->hold({{kTool, decoration}});
    strip_->sendHomeUnseen(kTool, decoration);
  } else {
    Touch_Method(kMissedDropLock);
    strip_->sendHome(kTool, decoration);
  }
}

void PendleView::dropStone(int stone) {
  strip_->sendHome(NecklaceTool::Stones, stone);
  // The stone takes the first free slot of the finger's side, not the nearest one; if that side is
  // full, or the finger is too low, the stone is not placed.
  NecklaceSlot* slot = necklace_->slotForStone(touchPoint);
  if (!slot) return;
  audio().stopAllEffects();
  run(kStonePlacedVoice.action());
  slot->hold({{NecklaceTool::Stones, stone}});
  // The slot must be filled first, since open reads the stone's number from it.
  gemPopup->open(*slot, chainNumber);
}

void PendleView::cancelDrag() {
  if (!drag_) return;
  if (drag_->slot) {
    // Unlike release, this does not take the item off, however far the slot was pulled.
    drag_->slot->goHome();
  } else {
    strip_->sendHome(drag_->tool, drag_->item);
  }
  drag_.reset();
}

void PendleView::Take_Photo() {
  // An item that another finger has pulled away is saved in its place.
  cancelDrag();
  saveAndLeave(SavedDesigns::necklaces, {necklace_->picture()});
}

void PendleView::onKeyReleased(Key key) {
  if (key != Key::Back) return;
  audio().stopAllEffects();
  // With the popup open, back closes only that; otherwise it leaves for the hub without saving.
  if (gemPopup->popupOpen()) {
    gemPopup->close();
  } else {
    navigateTo(Destination::Hub);
  }
}

}  // namespace glimmer
