/*
 * Draws one place of the necklace as an item picture with a small gem on it; content changes only
 * through hold, which keeps the item and its pictures in step.
 */
#include "accessories/NecklaceSlot.h"

namespace glimmer {

namespace {

constexpr Vec2 kGemSeat{40, 50};
constexpr float kGemScale = 0.3f;

}  // namespace

NecklaceSlot::NecklaceSlot(Vec2 home, float degrees)
    : Sprite(wornPicture(NecklaceTool::Decorations, 1)),
      home_(home),
      gem(createSprite(*this, gemPicture(1), kGemSeat)) {
  gem.setScale(kGemScale);
  setRotation(degrees);
  goHome();
  hold(std::nullopt);
}

void NecklaceSlot::hold(const std::optional<Item>& item) {
  item_ = item;
  setVisible(occupied());
  // An emptied slot keeps its last pictures, unseen, until the next item replaces them.
  if (!item) return;
  setPicture(wornPicture(item->kind, item->itemNumber));
  gem.setVisible(item->gemNumber.has_value());
  if (item->gemNumber) gem.setPicture(gemPicture(*item->gemNumber));
}

}  // namespace glimmer
