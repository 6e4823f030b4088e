#pragma once

#include <array>
#include <vector>

#include "common/SceneLayer.h"
#include "common/VoiceSlot.h"
#include "dressup/Character.h"
#include "platform/scene/ParticleSystem.h"

namespace glimmer {

/// The photo shoot: the finished girl poses, with her partner and an effect if the player likes, for a picture
/// that goes to the gallery.
class Phase6 : public SceneLayer {
 public:
  Phase6();

 private:
  void Create_PlayArea();
  void createPartner();
  Sprite& createButton(const std::string& picture, float y);
  void Start_Vocal();

  void onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  void onTouchLost(const Touch&) override { letGo(); }
  void onKeyReleased(Key key) override;

  /// Whether the touch presses this button, which then pulses and is busy.
  bool presses(Sprite& button);
  void take_Photo();
  void Appriciation();
  void bringPartnerIn();
  void sendPartnerOut();
  void startEffect();

  void holdPartner();
  void pose();
  void letGo();
  std::vector<Node*> buttons() const { return {partnerButton, particleButton, cameraButton, homeButton}; }
  /// The buttons and the partner's shadow are put away while someone is moved.
  void showControls(bool shown);

  std::array<ParticleSystem*, 4> particleSystems{};
  Character* characterLayer = nullptr;
  Sprite* partnerSprite = nullptr;
  Sprite* partnerShadowSprite = nullptr;
  Sprite* homeButton = nullptr;
  Sprite* partnerButton = nullptr;
  Sprite* particleButton = nullptr;
  Sprite* cameraButton = nullptr;
  Sprite* flashSprite = nullptr;

  VoiceSlot voice;
  bool isPartnerIn = false;
  bool partnerVocalPlayed = false;
  bool poseVocalPlayed = false;
  bool partnerHeld = false;
  bool girlHeld = false;
};

}  // namespace glimmer
