#pragma once

#include <vector>

#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

namespace glimmer {

/// The girl in her robe: her eyes, and all that the treatment clears from her face.
class SpaFace {
 public:
  struct Blemish {
    Sprite& sprite;
    bool removed = false;
  };
  using Blemishes = std::vector<Blemish>;

  explicit SpaFace(Node& stage) : characterLayer(createLayer(stage, kCharacterZ)) { Create_character(stage); }

  void EyeClose() const;
  /// She blinks again from now on, unless her eyes are covered.
  void EyeOpen() const;
  /// Says whether a cucumber slice or a patch lies on an eye.
  void setEyesCovered(bool covered) { eyesCovered_ = covered; }

  /// All of her that lies under a mask. The lids, the lashes and the hair towel are not in it.
  Layer& characterLayer;
  Sprite* dirtMask = nullptr;
  Sprite* faceDots = nullptr;
  Sprite* darkCircles = nullptr;
  Blemishes pimples;
  /// The mark under each pimple.
  Blemishes pimpleDots;
  Blemishes eyebrowHairs;

 private:
  static constexpr int kCharacterZ = 10;

  void Create_character(Node& stage);
  void createBlemishes();
  void eyeBlink() const;
  void showEyes(bool open) const;

  Sprite* lashSprite = nullptr;
  Sprite* lidSprite = nullptr;
  bool eyesCovered_ = false;
};

}  // namespace glimmer
