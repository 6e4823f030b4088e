/*
 * Shows a placed stone in close-up with a paged row of gems, and writes the chosen gem into the
 * slot it was opened for. The fixed sprites are built once; open swaps their pictures and resets
 * the scale, so one popup serves each stone in turn. popupSlot ties it together: open sets it,
 * setGem writes through it and close clears it.
 */
#include "accessories/GemPopup.h"

#include "platform/audio/Audio.h"
#include "platform/kit/ImageChangeAction.h"

namespace glimmer {

namespace {

constexpr int kGemCount = 26;
constexpr int kPreviewZ = 30;
constexpr Vec2 kStonePlace{376, 447};
constexpr float kCloseSeconds = 0.2f;

// A chosen gem flies towards the stone, and shows in it just before the flight ends.
constexpr Vec2 kFlightEnd{375, 369};
constexpr float kFlightEndScale = 0.8f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kPreviewDelay = 0.4f;
constexpr float kPreviewFadeSeconds = 0.1f;

// The place depends on the column alone, so the pages of gems lie on top of one another in one
// row.
Vec2 gemPlace(int gem) { return {183 + 130 * ThumbPager::columnOf(gem), 222}; }

std::string chainCloseUp(int chain) { return fmt::format("popupchainuse{}.png", chain); }

std::string gemCloseUp(int gem) { return fmt::format("popupUsethumb{}.png", gem); }

}  // namespace

GemPopup::GemPopup() {
  setScale(0);
  createSprite(*this, "PopUp_Bg.png", kDesignCentre);
  createSprite(*this, "popupBackgroun.png", {384, 460});
  createSprite(*this, "popup_panel.png", {383, 462});
  popupChainPicture = &createSprite(*this, chainCloseUp(1), {382, 602});
  popupStonePicture = &createSprite(*this, looseStonePicture(1), kStonePlace);
  createSprite(*this, "popup_frame.png", {384, 460});
  createGemRow();
  popupCloseButton = &createSprite(*this, "pendal_Right.png", {576, 717});
  gemPreview = &createSprite(*this, gemCloseUp(1), kStonePlace, kPreviewZ);
}

void GemPopup::createGemRow() {
  for (int gem = 1; gem <= ThumbPager::kColumns; ++gem) createSprite(*this, "popupMenu_Button.png", gemPlace(gem));
  for (int gem = 1; gem <= kGemCount; ++gem) {
    gemThumbs.push_back(&createSprite(*this, gemPicture(gem), gemPlace(gem)));
    // Scale 0 hides a thumbnail until the pager shows its page.
    gemThumbs.back()->setScale(0);
  }
  Sprite& popupNextArrow = createSprite(*this, "popup_Next_Button.png", {605, 347});
  Sprite& popupBackArrow = createSprite(*this, "popup_Back_Button.png", {160, 347});
  pager_.emplace(popupBackArrow, popupNextArrow);
}

void GemPopup::open(NecklaceSlot& slot, int chainNumber) {
  popupSlot = &slot;
  // The popup may still be shrinking, and the last stone's gem may still be on its way.
  stopActions();
  gemPreview->stopActions();
  gemPreview->setOpacity(0);

  popupChainPicture->setPicture(chainCloseUp(chainNumber));
  popupStonePicture->setPicture(looseStonePicture(slot.item()->itemNumber));
  pager_->showFirstPage(gemThumbs);
  setScale(1);
  audio().play("pop up Window open.mp3");
}

void GemPopup::close() {
  // popupOpen turns false here, while the popup still takes 0.2 seconds to shrink from view;
  // setGem must not be called from now until the next open.
  popupSlot = nullptr;
  audio().play("pop up Window close.mp3");
  run(scaleTo(kCloseSeconds, 0));
}

void GemPopup::setGem(int gem) {
  popupSlot->setGem(gem);
  Sprite& flying = createSprite(*this, gemCloseUp(gem), gemPlace(gem));
  flying.setScale(0);
  flying.run(
      sequence(together(moveTo(kFlightSeconds, kFlightEnd), scaleTo(kFlightSeconds, kFlightEndScale)), removeSelf()));
  // The picture changes after 0.4 seconds and fades in for 0.1, so the preview is opaque at 0.5,
  // just as the flying copy arrives and is removed.
  gemPreview->run(
      sequence(ImageChangeAction::create(gemCloseUp(gem), kPreviewDelay), fadeTo(kPreviewFadeSeconds, kOpaque)));
}

}  // namespace glimmer
