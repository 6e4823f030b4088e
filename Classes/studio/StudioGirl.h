#pragma once

#include "painting/DrawMakeover.h"
#include "platform/kit/SpriteWithHue.h"
#include "platform/scene/Layer.h"

namespace glimmer {

/// The girl, from the whites of her eyes at the back, through the painting layer, to her hair in front.
/// She starts with the hair style and the lens kept from the last visit.
class StudioGirl : public Layer {
 public:
  StudioGirl();

  DrawMakeover& makeover() { return *Makeover; }

  // 0 is her own.
  void wearHair(int style);
  void wearLens(int lens);
  void setHairHue(float hue) { Hair_Sprite->setHue(hue); }

  /// She glances towards a point of the studio.
  void Eye_Rotate(Vec2 point);
  void StopEyeRotation();

 private:
  void createMakeupLayers();
  void Init_Maintain();

  Sprite* Eye_Lens = nullptr;
  DrawMakeover* Makeover = nullptr;
  SpriteWithHue* Hair_Sprite = nullptr;
};

}  // namespace glimmer
