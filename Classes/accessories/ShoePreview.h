#pragma once

#include <vector>

#include "platform/graphics/Image.h"
#include "platform/kit/SpriteWithHue.h"
#include "platform/scene/Layer.h"

namespace glimmer {

/// The pair of shoes under design. It starts with item 1 of each piece.
class ShoePreview : public Layer {
 public:
  enum class Piece { Shoe, ClipArt, Belt };

  ShoePreview();

  /// Item 0 is no clip-art, no belt, or the first shoe model.
  void show(Piece piece, int item);
  /// The layer of a piece that takes a hue.
  SpriteWithHue& tintable(Piece piece) const;

  /// The pictures of a saved design, in the order of SavedDesigns::Part.
  std::vector<Image> designPictures() const;

 private:
  // In drawing order.
  Sprite& shoeThirdSprite;
  SpriteWithHue& shoeSecondSprite;
  Sprite& shoeFirstSprite;
  SpriteWithHue& beltSprite;
  SpriteWithHue& clipArtSprite;
};

}  // namespace glimmer
