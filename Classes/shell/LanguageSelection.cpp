/*
 * Shows a box of language buttons over the current scene and acts on the one tapped. A choice is
 * stored first and the title scene opened shortly after, so that scene is built in the new
 * language. Closing without a choice removes the popup and leaves the scene in place. The shared
 * open flag is raised on construction and lowered on either way out, or by the destructor if
 * neither was taken.
 */
#include "shell/LanguageSelection.h"

#include <fmt/core.h>

#include <array>

#include "common/GameState.h"
#include "common/Language.h"
#include "common/Navigation.h"
#include "platform/bridge/demoClass.h"
#include "platform/kit/Kit.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Menu.h"

namespace glimmer {

namespace {

struct LanguageButton {
  int languageId;
  Vec2 place;
};

// The order numbers the pictures: the first row shows Language_0.png, the last Language_10.png.
constexpr std::array<LanguageButton, 11> kButtons{{
    {54, {180, 740}},  // Chinese
    {19, {380, 740}},  // French
    {10, {580, 740}},  // German
    {15, {180, 570}},  // Spanish
    {41, {380, 570}},  // Russian
    {29, {580, 570}},  // Korean
    {26, {180, 400}},  // Japanese
    {34, {380, 400}},  // Dutch
    {2, {580, 400}},   // Arabic
    {21, {180, 240}},  // Hindi
    {13, {380, 240}},  // English
}};

constexpr Vec2 kLift{0, I5_Height};
constexpr float kButtonScale = 0.6f;
constexpr float kButtonCoolDown = 2;
constexpr float kLeaveDelay = 0.1f;

}  // namespace

bool LanguageSelection::offers(int languageId) {
  return std::ranges::find(kButtons, languageId, &LanguageButton::languageId) != kButtons.end();
}

LanguageSelection::LanguageSelection() {
  state.isMultiLanguagePopupOpen = true;
  demoClass::ZELPromotion_HideMoreButton();
  demoClass::ZELPromotion_ShowHomeScreenPopup(false);

  // A button that does nothing, so that no touch gets through to the scene behind.
  createMenu(*this).addItem("PopUp_Bg.png", kDesignCentre, nullptr);
  createSprite(*this, "PopUp_Box.png", kDesignCentre + kLift);

  createMenu(*this).addItem("PopUp_Close.png", Vec2(675, 850) + kLift, [this](MenuItem&) {
    TapSound();
    close();
  });
  for (int number = 0; const LanguageButton& button : kButtons) {
    // The handler may hold a reference to the row, because `kButtons` lives as long as the
    // program.
    createMenu(*this)
        .addItem(fmt::format("Language_{}.png", number++), button.place + kLift,
                 [this, &button](MenuItem& item) { Button_TouchMethod(item, button.languageId); })
        .setScale(kButtonScale);
  }
}

LanguageSelection::~LanguageSelection() {
  // A popup that has already closed leaves the flag as it stands.
  if (open_) state.isMultiLanguagePopupOpen = false;
}

void LanguageSelection::close() {
  state.isMultiLanguagePopupOpen = open_ = false;
  demoClass::ZELPromotion_ShowMoreButton();
  if (state.isMainScreen) demoClass::ZELPromotion_ShowHomeScreenPopup(true);
  // Comes last, because the parent owns the popup and letting go of it may destroy this object.
  removeFromParent();
}

void LanguageSelection::Button_TouchMethod(Node& button, int languageId) {
  if (!button.idle()) return;
  // The delay only keeps the button from being idle, so a second tap within 2 seconds is ignored.
  button.run(delay(kButtonCoolDown));
  state.isMultiLanguagePopupOpen = open_ = false;
  TapSound();
  chooseLanguage(languageId);
  scheduleOnce(&LanguageSelection::navigate, kLeaveDelay);
}

void LanguageSelection::navigate() { navigateTo(Destination::Title, Transition::None); }

}  // namespace glimmer
