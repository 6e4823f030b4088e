#pragma once

#include <optional>
#include <set>

#include "accessories/GemPopup.h"
#include "accessories/Necklace.h"
#include "accessories/NecklaceStrip.h"
#include "common/ParticleSetup.h"
#include "common/SceneLayer.h"
#include "common/VoiceSlot.h"

namespace glimmer {

/// The necklace design scene: a chain and a pendant are picked, stones and decorations are dragged onto the chain,
/// and the result is saved for the dress-up.
class PendleView : public SceneLayer {
 public:
  PendleView();

 private:
  /// What one finger is moving: a slot of the chain or, if that is null, an item out of the strip.
  struct Drag {
    int finger;
    NecklaceSlot* slot = nullptr;
    NecklaceTool tool{};
    int item = 0;
  };

  void Create_PlayArea();
  void Start_Vocal();
  void RandomVocal();

  void onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  void onTouchLost(const Touch& touch) override;
  void onKeyReleased(Key key) override;

  void touchPopup();
  void touchButtons();
  void touchItems(int finger);
  void WhitchToolIsSelected(NecklaceTool tool);
  void WhitchThumbselected(int selectedThumb);
  void popupthumbselected(int touchedGem);

  bool drags(const Touch& touch) const { return drag_ && drag_->finger == touch.id; }
  void dropDecoration(int decoration);
  void dropStone(int stone);
  void cancelDrag();

  void Take_Photo();

  Sprite* doneButton = nullptr;
  Sprite* homeButton = nullptr;
  ParticleSetup* particleLayer = nullptr;
  GemPopup* gemPopup = nullptr;
  std::optional<NecklaceStrip> strip_;
  std::optional<Necklace> necklace_;

  std::optional<Drag> drag_;
  int chainNumber = 1;
  std::set<NecklaceTool> toolVoicePlayed;
  VoiceSlot praise_;
};

}  // namespace glimmer
