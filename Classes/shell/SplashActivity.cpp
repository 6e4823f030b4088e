/*
 * Shows one picture at the centre of the design area, then a one-shot timer moves on to the title
 * after 0.2 seconds, with no transition.
 */
#include "shell/SplashActivity.h"

#include "common/Navigation.h"
#include "platform/bridge/demoClass.h"
#include "platform/scene/Sprite.h"

namespace glimmer {

namespace {

constexpr float kSplashSeconds = 0.2f;

}  // namespace

SplashActivity::SplashActivity() {
  demoClass::ZELPromotion_HideMoreButton();
  createSprite(*this, "Splash.png", kDesignCentre);
  scheduleOnce(&SplashActivity::Navigate, kSplashSeconds);
}

void SplashActivity::Navigate() { navigateTo(Destination::Title, Transition::None); }

}  // namespace glimmer
