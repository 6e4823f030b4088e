/*
 * Stacks five sprites into one picture of the shoes, swaps their pictures by item number and
 * renders them into the three images of a saved design. The shoe model spans three sprites, the
 * clip-art and the belt have one each, and show() sets the pictures of them all, from the
 * constructor too. A hue goes on through the sprite that tintable() hands out, which for the shoe
 * is the second layer alone.
 */
#include "accessories/ShoePreview.h"

#include <fmt/core.h>

#include "platform/scene/RenderTexture.h"

namespace glimmer {

namespace {

constexpr Vec2 kShoePlace{388, 513};
constexpr float kPieceScaleY = 0.85f;

template <class T>
T& createPiece(Node& preview, Vec2 position) {
  T& sprite = preview.addChild(std::make_unique<T>());
  sprite.setPosition(position);
  sprite.setScaleY(kPieceScaleY);
  return sprite;
}

// Item 0 borrows the picture of item 1, so belt 0 loads P5_Use_Belt_1.png and show() then hides
// it, while shoe 0 is simply the first model.
void setItem(Sprite& sprite, const char* layerName, int item) {
  sprite.setPicture(fmt::format("P5_Use_{}_{}.png", layerName, std::max(item, 1)));
}

}  // namespace

// Members are initialised in the order in which the class declares them, and each adds its sprite
// as it is bound, so moving a field changes the stacking.
ShoePreview::ShoePreview()
    : shoeThirdSprite(createPiece<Sprite>(*this, kShoePlace)),
      shoeSecondSprite(createPiece<SpriteWithHue>(*this, kShoePlace)),
      shoeFirstSprite(createPiece<Sprite>(*this, kShoePlace)),
      beltSprite(createPiece<SpriteWithHue>(*this, {431, 590})),
      clipArtSprite(createPiece<SpriteWithHue>(*this, {496, 380})) {
  for (const Piece piece : {Piece::Shoe, Piece::ClipArt, Piece::Belt}) show(piece, 1);
}

void ShoePreview::show(Piece piece, int item) {
  if (piece == Piece::Shoe) {
    setItem(shoeThirdSprite, "ShoesThird", item);
    setItem(shoeSecondSprite, "ShoesSecond", item);
    setItem(shoeFirstSprite, "ShoesFirst", item);
  } else {
    setItem(tintable(piece), piece == Piece::Belt ? "Belt" : "ClipArt", item);
    tintable(piece).setVisible(item != 0);
  }
}

SpriteWithHue& ShoePreview::tintable(Piece piece) const {
  if (piece == Piece::Shoe) return shoeSecondSprite;
  return piece == Piece::Belt ? beltSprite : clipArtSprite;
}

// SavedDesigns::save matches pictures to file name prefixes by position, so these become the
// thumb, the Bottom_Use and the Up_Use file of the shoes.
std::vector<Image> ShoePreview::designPictures() const {
  std::vector<Image> pictures;
  pictures.push_back(
      renderToImage({&shoeSecondSprite, &shoeFirstSprite, &shoeThirdSprite, &beltSprite, &clipArtSprite}));
  pictures.push_back(renderToImage({&shoeThirdSprite}));
  pictures.push_back(renderToImage({&shoeSecondSprite, &clipArtSprite, &beltSprite}));
  return pictures;
}

}  // namespace glimmer
