#pragma once

#include <optional>

#include "accessories/NecklaceTool.h"
#include "platform/scene/Sprite.h"

namespace glimmer {

/// A place on the chain, and the picture of what it holds. It is hidden while empty, but keeps its touch box.
class NecklaceSlot : public Sprite {
 public:
  /// A stone, with or without a gem, or a decoration.
  struct Item {
    NecklaceTool kind;
    int itemNumber;
    std::optional<int> gemNumber = std::nullopt;
  };

  NecklaceSlot(Vec2 home, float degrees);

  const std::optional<Item>& item() const { return item_; }
  bool occupied() const { return item_.has_value(); }
  /// Replaces whatever the slot holds.
  void hold(const std::optional<Item>& item);
  /// The slot must hold a stone.
  void setGem(int gemNumber) { hold(Item{item_->kind, item_->itemNumber, gemNumber}); }

  void goHome() { setPosition(home_); }

 private:
  Vec2 home_;
  Sprite& gem;
  std::optional<Item> item_;
};

}  // namespace glimmer
