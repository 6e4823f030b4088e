#pragma once

#include "platform/kit/SpriteWithHue.h"
#include "platform/scene/Layer.h"

namespace glimmer {

/// The kinds of thing that she wears, numbered as in the names of their buttons' pictures.
enum class Category { Dress = 1, Hair, Muffler, Necklace, Shoes };

/// The whole girl, in the look that the game state holds. A design or makeup picture that is missing or damaged
/// is logged and left out.
class Character : public Layer {
 public:
  /// The little in which the two scenes' girls differ.
  struct Staging {
    Vec2 position;
    float shadowY;
    float eyebrowY;
    float lipsScaleY;
    /// The hue of a muffler that the player has not tinted.
    float untintedMufflerHue;
  };
  static constexpr Staging kInDressUp{{0, -50}, 145, 913, 0.26f, 0};
  static constexpr Staging kInPhoto{{0, 0}, 155, 914, 0.28f, SpriteWithHue::kStartingHue};

  /// In place of an item: the default dress, hair or shoes, and no muffler or necklace.
  static constexpr int kNoItem = 0;

  explicit Character(const Staging& staging);

  // What the game state holds for a category. A necklace or shoe item is the number of a saved design.
  static int wornItem(Category category);
  static float hueOf(Category category);

  /// Puts the item on in its own colours, and keeps the choice in the game state.
  void wear(Category category, int item);
  /// Turns the item's hue and keeps it in the game state. Does nothing where no item shows.
  void tint(Category category, float hue);
  /// Whether there is something to tint. The default dress and hair count; the default shoes do not.
  bool showsItem(Category category) const { return spriteOf(category).visible(); }
  /// In this layer's own space.
  Vec2 itemPosition(Category category) const { return spriteOf(category).position(); }

  /// She looks towards a point of the scene.
  void DoEyeRotation(Vec2 touchPoint);
  void StopEyeRotation();

  /// Adds her closed eyes, hidden, for the scene to blink with.
  Sprite& addClosedEyes();
  Sprite& body() const { return *bodySprite; }
  Sprite& shadow() const { return *shadowSprite; }

 private:
  void createFigure(const Staging& staging);
  void createOutfit(const Staging& staging);
  void createMakeup(const Staging& staging);
  void createBlush();

  SpriteWithHue& addItemSprite(Vec2 position, int zOrder);
  SpriteWithHue& spriteOf(Category category) const;
  void showWornItem(Category category);
  void showShoes(int design);

  Sprite* shadowSprite = nullptr;
  Sprite* eyeColourSprite = nullptr;
  Sprite* bodySprite = nullptr;
  Sprite* defaultShoesSprite = nullptr;
  Sprite* defaultLashesSprite = nullptr;
  SpriteWithHue* dressSprite = nullptr;
  SpriteWithHue* hairSprite = nullptr;
  SpriteWithHue* mufflerSprite = nullptr;
  SpriteWithHue* necklaceSprite = nullptr;
  SpriteWithHue* shoesLowerSprite = nullptr;
  SpriteWithHue* shoesUpperSprite = nullptr;
};

}  // namespace glimmer
