/*
 * Builds the girl from layered sprites and keeps her in step with the game state. The constructor
 * makes figure, outfit and makeup in that order, since the later two steps may hide default shoes
 * and lashes that the first one made. Later changes go through `wear` and `tint`, which both write
 * to the state; `wear` then shows the item from what is stored there. `kChoices` leads from a
 * category to its state fields and `spriteOf` to its sprite, both by the category's number.
 */
#include "dressup/Character.h"

#include <fmt/core.h>

#include <array>

#include "common/GameState.h"
#include "common/SavedDesigns.h"

namespace glimmer {

namespace {

/// Z-orders. Her eyes lie behind the body's picture and show through holes in it.
enum Depth { kBehindBody = 0, kOnSkin = 1, kDress = 3, kOverDress = 7, kHair = 8, kInFront = 20 };

constexpr Vec2 eyeRestPosition{309, 899.36f};
/// A finger here is looked at straight on.
constexpr Vec2 kGazeCentre{362.04f, 828.48f};
// A finger 200 points to the right of the centre shifts the eyes by 200 * 0.0025 = 0.5 points,
// which keeps them within the holes.
constexpr float kGazePerPoint = 0.0025f;

constexpr Vec2 kShoesPosition{303.07f, 165.98f};
constexpr Vec2 kShoesScale{0.183f, 0.2f};
constexpr float kNecklaceScale = 0.2f;
constexpr float kNecklaceTilt = -7;
constexpr float kBlushScale = 0.2234f;

/// Where the game state keeps a category.
struct Choice {
  Category category;
  int GameState::*item;
  // 0 stands for an item that has not been tinted.
  float GameState::*hue;
};

// Must stay in the order of `Category`, because `choiceOf` picks by position and does not compare
// the `category` field.
constexpr std::array kChoices{
    Choice{Category::Dress, &GameState::DressFlag, &GameState::DressFlagcolor},
    Choice{Category::Hair, &GameState::HairFlag, &GameState::HairFlagcolor},
    Choice{Category::Muffler, &GameState::muflerFlag, &GameState::MuflurColorFlag},
    Choice{Category::Necklace, &GameState::NecklessFlag, &GameState::necklash_store},
    Choice{Category::Shoes, &GameState::ShoesFlag, &GameState::shoes_store},
};

// Categories count from 1 and arrays from 0, so Dress gives 0 and Shoes gives 4.
size_t indexOf(Category category) { return static_cast<size_t>(category) - 1; }

const Choice& choiceOf(Category category) { return kChoices.at(indexOf(category)); }

std::string numbered(const char* stem, int number) { return fmt::format("{}{}.png", stem, number); }

/// The sprite shows only if there is an item and its picture can be read.
void showOptional(Sprite& sprite, int item, const std::string& picture) {
  // Without an item the sprite keeps its earlier picture and is merely hidden, so `visible()`
  // tells whether something is worn, not `hasPicture()`.
  if (item != Character::kNoItem) sprite.setPicture(picture);
  sprite.setVisible(item != Character::kNoItem && sprite.hasPicture());
}

bool wearsMakeup(MakeupLayer layer) { return state.isMakeupMaintain && state.exportedMakeup.contains(layer); }

/// The canvas counts its rows up and a picture counts them down, so this is upside down. Its place allows for that.
Image blushPicture() {
  Image picture{PixelSize(kDesignSize)};
  for (int x = 0; x < picture.width(); ++x) {
    // The buffer is indexed by column first. The loops go by the picture's size, so the buffer
    // must cover `kDesignSize` both ways.
    for (int y = 0; y < picture.height(); ++y) picture.at(x, y) = Blush_Buffer[x][y];
  }
  return picture;
}

}  // namespace

Character::Character(const Staging& staging) {
  setScaleY(kTrueScaleY);
  setPosition(staging.position);
  createFigure(staging);
  createOutfit(staging);
  createMakeup(staging);
}

int Character::wornItem(Category category) { return state.*choiceOf(category).item; }

float Character::hueOf(Category category) { return state.*choiceOf(category).hue; }

void Character::wear(Category category, int item) {
  state.*choiceOf(category).item = item;
  // Cleared before the item is shown, since `showWornItem` reads the hue back from the state.
  // Putting on the same item again therefore also removes its tint.
  state.*choiceOf(category).hue = 0;
  showWornItem(category);
}

void Character::tint(Category category, float hue) {
  // Leaves the stored hue alone too, so a hidden item does not gather a tint that would appear
  // later.
  if (!showsItem(category)) return;
  state.*choiceOf(category).hue = hue;
  spriteOf(category).setHue(hue);
}

void Character::DoEyeRotation(Vec2 touchPoint) {
  // Works from the resting place, not from the current one, so repeated calls do not add up.
  eyeColourSprite->setPosition(eyeRestPosition + (touchPoint - kGazeCentre) * kGazePerPoint);
}

void Character::StopEyeRotation() { eyeColourSprite->setPosition(eyeRestPosition); }

Sprite& Character::addClosedEyes() {
  Sprite& closedEyes = createSprite(*this, "P6_Char_EB.png", {309, 899}, kOverDress);
  closedEyes.setVisible(false);
  return closedEyes;
}

void Character::createFigure(const Staging& staging) {
  // Without a chosen eye colour she gets the default one of the current character.
  const std::string eyes = state.EyeBallFlag == kNoItem ? numbered("DS_EyeColorD", whichCharacter)
                                                        : numbered("DS_EyeBall", state.EyeBallFlag);
  shadowSprite = &createSprite(*this, "DS_shadow.png", {319, staging.shadowY}, kBehindBody);
  createSprite(*this, "DS_eyeback1.png", {309, 899}, kBehindBody);
  eyeColourSprite = &createSprite<SpriteWithHue>(*this, eyes, eyeRestPosition, kBehindBody);
  bodySprite = &createSprite(*this, numbered("DS_Ch", whichCharacter), {322, 543}, kOnSkin);
  defaultShoesSprite = &createSprite(*this, "Camera _Def_Shoes.png", {319, 160}, kOnSkin);
  createSprite(*this, "DS_Eyeliner.png", {309, 903}, kOnSkin);
  defaultLashesSprite = &createSprite(*this, numbered("DS_EyeLeshD", whichCharacter), {309, 903}, kOnSkin);
  createSprite(*this, "Dp_DefLips.png", {310, 864}, kOnSkin);
  createSprite(*this, numbered("DS_EyeBrowD", whichCharacter), {309, staging.eyebrowY}, kOnSkin);
}

void Character::createOutfit(const Staging& staging) {
  dressSprite = &addItemSprite({316, 612}, kDress);
  hairSprite = &addItemSprite({309.12f, 861.43f}, kHair);
  mufflerSprite = &addItemSprite({315.11f, 754.6f}, kOverDress);
  // Shoes are two pictures at one place: this one is drawn behind the body, the other in front of
  // it, so that her feet stand between them.
  shoesLowerSprite = &addItemSprite(kShoesPosition, kBehindBody);
  shoesLowerSprite->setScale(kShoesScale);
  shoesUpperSprite = &addItemSprite(kShoesPosition, kInFront);
  shoesUpperSprite->setScale(kShoesScale);
  necklaceSprite = &addItemSprite({312.12f, 777.48f}, kOverDress);
  necklaceSprite->setScale(kNecklaceScale);
  necklaceSprite->setRotation(kNecklaceTilt);

  // Needs all the item sprites, and the default shoes from `createFigure`, to exist already.
  for (const Choice& choice : kChoices) showWornItem(choice.category);
  // Has to follow the loop, which has just set the stored hue of 0. The state keeps its 0, so the
  // muffler still counts as untinted.
  if (hueOf(Category::Muffler) == 0) mufflerSprite->setHue(staging.untintedMufflerHue);
}

void Character::createMakeup(const Staging& staging) {
  const auto putOn = [this](MakeupLayer layer, Vec2 position, Vec2 scale, Depth depth) -> Sprite* {
    if (!wearsMakeup(layer)) return nullptr;
    Sprite& painted = createSprite(*this, exportedMakeupPath(layer), position, depth);
    painted.setScale(scale);
    // Null means either that the layer is not worn or that its picture could not be read; callers
    // need not tell the two apart.
    return painted.hasPicture() ? &painted : nullptr;
  };
  putOn(MakeupLayer::Lips, {310.12f, 876.4f}, {0.28f, staging.lipsScaleY}, kInFront);
  putOn(MakeupLayer::EyeShadow, {310.12f, 874.4f}, {0.265f, 0.265f}, kOnSkin);
  // Over the eye shadow, as in the studio: under it they would not be seen.
  const Sprite* lashesPhotoSprite = putOn(MakeupLayer::EyeLash, {310.32f, 877.4f}, {0.265f, 0.24f}, kOnSkin);
  // The default lashes give way only to a picture that really loaded, so a damaged file does not
  // leave her without any.
  defaultLashesSprite->setVisible(!lashesPhotoSprite);
  if (wearsMakeup(MakeupLayer::Blush)) createBlush();
}

void Character::createBlush() {
  const auto blushTexture = std::make_shared<Texture>(blushPicture());
  Sprite& blushSprite = addChild(std::make_unique<Sprite>(), kOnSkin);
  blushSprite.setTexture(blushTexture);
  blushSprite.setPosition({310.12f, 882.41f});
  blushSprite.setScale(kBlushScale);
}

SpriteWithHue& Character::addItemSprite(Vec2 position, int zOrder) {
  SpriteWithHue& sprite = addChild(std::make_unique<SpriteWithHue>(), zOrder);
  sprite.setPosition(position);
  return sprite;
}

SpriteWithHue& Character::spriteOf(Category category) const {
  // In the order of `Category`, like `kChoices`. The upper sprite can speak for the shoes, because
  // `showShoes` shows both halves or neither. The pointers are null until `createOutfit` has made
  // the sprites.
  return *std::array{dressSprite, hairSprite, mufflerSprite, necklaceSprite, shoesUpperSprite}.at(indexOf(category));
}

void Character::showWornItem(Category category) {
  const int item = wornItem(category);
  spriteOf(category).setHue(hueOf(category));
  switch (category) {
    case Category::Dress:
      // Dress and hair fall back to a default picture and stay visible, which is why they can be
      // tinted with no item chosen.
      return dressSprite->setPicture(item == kNoItem ? "DS_Dress10.png" : numbered("DS_Dress", item));
    case Category::Hair:
      return hairSprite->setPicture(item == kNoItem ? "Dp_DafHair.png" : numbered("DS_Hair", item));
    case Category::Muffler:
      return showOptional(*mufflerSprite, item, numbered("DS_Muflur", item));
    case Category::Necklace:
      return showOptional(*necklaceSprite, item, SavedDesigns::necklaces.picturePath(item));
    case Category::Shoes:
      return showShoes(item);
  }
}

void Character::showShoes(int design) {
  using enum SavedDesigns::Part;
  showOptional(*shoesLowerSprite, design, SavedDesigns::shoes.picturePath(design, BehindFeet));
  showOptional(*shoesUpperSprite, design, SavedDesigns::shoes.picturePath(design, OverFeet));
  // If one half fails to load, the other is hidden as well and the default shoes return, so she is
  // not seen in half a pair.
  const bool whole = shoesLowerSprite->visible() && shoesUpperSprite->visible();
  shoesLowerSprite->setVisible(whole);
  shoesUpperSprite->setVisible(whole);
  defaultShoesSprite->setVisible(!whole);
}

}  // namespace glimmer
