#pragma once

#include "common/LoadingOverlay.h"
#include "common/ParticleSetup.h"
#include "common/SceneLayer.h"
#include "dressup/Character.h"
#include "dressup/Wardrobe.h"

namespace glimmer {

/// The dress-up: the girl is given a dress, hair, a muffler and the player's own necklace and shoes.
class DressupNew : public SceneLayer {
 public:
  DressupNew();

 private:
  void createWardrobe();
  Sprite& createButton(const std::string& picture, Vec2 position, int zOrder);
  void Start_Vocal();
  /// The start-up lock runs as a delay on the background, apart from the locks that taps set.
  bool startingUp() const { return !backgroundSprite->idle(); }

  void onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  void onTouchLost(const Touch& touch) override;
  void onKeyReleased(Key key) override;

  void pulseDoneButton();
  void finishLook();
  void shareLook();
  void goToPhoto();
  void goHome();
  void gotolevel();

  Sprite* backgroundSprite = nullptr;
  Character* characterLayer = nullptr;
  Wardrobe* wardrobe = nullptr;
  Sprite* homeButton = nullptr;
  Sprite* doneButton = nullptr;
  Sprite* cameraButton = nullptr;
  Sprite* nextButton = nullptr;
  ParticleSetup* particleLayer = nullptr;
  LoadingOverlay* loadingLayer = nullptr;
};

}  // namespace glimmer
