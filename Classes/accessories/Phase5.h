#pragma once

#include "accessories/ShoePreview.h"
#include "common/CategoryPanels.h"
#include "common/ParticleSetup.h"
#include "common/SceneLayer.h"
#include "common/VoiceSlot.h"
#include "platform/scene/Slider.h"

namespace glimmer {

/// The shoe design: a model, a clip-art and a belt are picked and tinted, and the pair is saved for the dress-up.
class Phase5 : public SceneLayer {
 public:
  Phase5();

 private:
  void Create_PlayArea();
  void CreateSidePannel();
  void Start_Vocal();

  void onTouchesBegan(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  void onKeyReleased(Key key) override;

  void categoryOpened();
  void valueChanged(float hue);
  void pick(int item);
  void celebrate(ShoePreview::Piece piece);
  void randum_Appreciation();

  void Take_Photo();

  ShoePreview* preview = nullptr;
  CategoryPanels* panels = nullptr;
  Slider* hueSlider = nullptr;
  Sprite* doneButton = nullptr;
  Sprite* homeButton = nullptr;
  ParticleSetup* particleLayer = nullptr;
  VoiceSlot voice;
};

}  // namespace glimmer
