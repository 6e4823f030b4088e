/*
 * Builds the picture shown while a scene leaves, and keeps it parked until Show_Loading() moves it
 * to the origin.
 */
#include "common/LoadingOverlay.h"

#include "common/Language.h"
#include "platform/scene/Label.h"

namespace glimmer {

namespace {

constexpr int kOverlayZ = 10000;
constexpr Vec2 kCaptionPlace{354, 260};
constexpr float kDotsY = 240;

}  // namespace

LoadingOverlay& LoadingOverlay::Create_Loading(Node& scene, const std::string& dotPicture) {
  return scene.addChild(std::make_unique<LoadingOverlay>(dotPicture), kOverlayZ);
}

LoadingOverlay::LoadingOverlay(const std::string& dotPicture) {
  setPosition(kParked);
  createSprite(*this, "Loading_Background.png", kDesignCentre);
  createSprite(*this, "Loading_girl_icon.png", kDesignCentre);

  // The caption picture has English words drawn in, so other languages get a label, and no dots.
  if (!speaksEnglish()) {
    addChild(std::make_unique<Label>(ZelMultiLanguageString("Loading"), TextStyle{"Arial", 40}))
        .setPosition(kCaptionPlace);
    return;
  }
  const Sprite* before = &createSprite(*this, "Loading_text.png", kCaptionPlace);
  for (const float gap : {30.0f, 20.0f, 20.0f}) {
    // Each dot is placed from the right edge of the sprite before it: if the caption ends at x
    // 450, the first dot goes to 480.
    before = &createSprite(*this, dotPicture, {before->boundingBox().farCorner().x + gap, kDotsY});
  }
}

}  // namespace glimmer
